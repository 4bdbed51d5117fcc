// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The LCD character page beyond the window cases: drawing by dragging, the
// set saved as a download and opened again, code imported from a file and
// the clipboard, the undo history by keyboard, the menu's transforms, bad
// files, and the set kept for "Restore last set".

import { type Locator, type Page, expect, test } from "@playwright/test";
import { readFileSync } from "node:fs";
import { named, openPage, watchErrors } from "./support";

// The bell and the face of the designer's reference case.
const bell = [0x04, 0x0e, 0x0e, 0x0e, 0x1f, 0x00, 0x04, 0x00];
const face = [0x00, 0x0a, 0x00, 0x11, 0x0e, 0x00, 0x00, 0x00];
const bellData = " $04, $0E, $0E, $0E, $1F, $00, $04, $00";
const faceData = " $00, $0A, $00, $11, $0E, $00, $00, $00";

let errors: string[] = [];
let section: Locator;

test.beforeEach(async ({ page }) => {
  errors = watchErrors(page);
  section = await openPage(page, "lcd-character");
});

test.afterEach(async ({ page }) => {
  expect(await page.evaluate(() => window.brevantMissingTexts ?? []), "texts the windows do not have").toEqual([]);
  expect(errors).toEqual([]);
});

const cell = (i: number) => named(section, `chk[${i}]`);
const field = (name: string) => named(section, name);

// Draws the rows into the selected slot by clicks (bit 0 is the rightmost cell).
async function draw(rows: number[]): Promise<void> {
  for (const [r, value] of rows.entries())
    for (let column = 0; column < 5; ++column) if ((value >> column) & 1) await cell(r * 5 + column).click();
}

async function menu(page: Page, item: string): Promise<void> {
  const entry = named(section, item);
  await section.locator(".menu").filter({ has: named(page, item) }).locator(".menu-title").click();
  await entry.click();
  await expect(entry).toBeHidden();
}

async function centre(page: Page, i: number): Promise<{ x: number; y: number }> {
  const box = (await cell(i).boundingBox())!;
  void page;
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

// A stroke of the mouse from the first cell over the others.
async function stroke(page: Page, cells: number[]): Promise<void> {
  const first = await centre(page, cells[0]);
  await page.mouse.move(first.x, first.y);
  await page.mouse.down();
  for (const i of cells.slice(1)) {
    const at = await centre(page, i);
    await page.mouse.move(at.x, at.y, { steps: 3 });
  }
  await page.mouse.up();
}

// What the page shows of the set: every slot's texts, the selected slot and the settings.
async function snapshot(): Promise<string[]> {
  const shown: string[] = [];
  for (let k = 0; k < 8; ++k) {
    shown.push(await field(`tChar[${k}]`).inputValue(), await field(`tName[${k}]`).inputValue(), await field(`tConstant[${k}]`).inputValue());
    if (await field(`oChar[${k}]`).isChecked()) shown.push(`slot ${k}`);
  }
  for (const name of ["PortData", "BitData", "PortRS", "BitRS", "PortE", "BitE", "PortRW", "BitRW", "Bits", "Lines", "tCommandUS", "tDataUS"])
    shown.push(`${name}=${await field(name).inputValue()}`);
  return shown;
}

async function retype(name: string, text: string): Promise<void> {
  await field(name).fill(text);
}

test("a character drawn by dragging is saved as a .lcdset download and opened again with the same rows", async ({ page }) => {
  // Row 1 from its leftmost cell to its rightmost and back over them: one value for the whole stroke.
  await stroke(page, [9, 8, 7, 6, 5, 6]);
  await expect(field("lLine[1]")).toHaveText("$1F");
  // A stroke that starts on an on cell erases; row 2 is off already and stays off.
  await stroke(page, [7, 12, 8]);
  await expect(field("lLine[1]")).toHaveText("$13");
  await expect(field("lLine[2]")).toHaveText("$00");
  await field("tName[0]").fill("bar");
  await field("oChar[7]").check();
  await draw(face);
  await field("tConstant[7]").fill("Face");
  await retype("PortRW", "PORTC");
  await retype("tDataUS", "45");
  await expect(field("BitRW")).toBeEnabled();
  const saved = await snapshot();

  const [download] = await Promise.all([page.waitForEvent("download"), page.keyboard.press("Control+s")]);
  expect(download.suggestedFilename()).toBe("characters.lcdset");
  const text = readFileSync((await download.path())!, "utf8");
  const file = JSON.parse(text);
  expect(file.format).toBe("brevant-lcd-character-set");
  expect(file.characters[0]).toEqual({ rows: [0, 0x13, 0, 0, 0, 0, 0, 0], description: "bar", alias: "" });
  expect(file.characters[7]).toEqual({ rows: face, description: "", alias: "Face" });
  expect(file.lcd).toMatchObject({ rwPort: "PORTC", rwBit: "0", dataUs: "45", commandUs: "2000" });

  await field("cDeletedAll").click();
  await retype("PortRW", "");
  await expect(field("BitRW")).toBeDisabled();
  await field("openFile").setInputFiles({ name: "bar.lcdset", mimeType: "application/x-brevant-lcdset", buffer: Buffer.from(text) });
  // Opening selects slot 0, as a fresh page.
  await expect(field("tChar[0]")).toHaveValue(" $00, $13, $00, $00, $00, $00, $00, $00");
  await expect(field("oChar[0]")).toBeChecked();
  await field("oChar[7]").check();
  expect(await snapshot()).toEqual(saved);
  await expect(field("BitRW")).toBeEnabled();
  await expect(named(section, "Char7")).toHaveAttribute("data-pixels", "00000,01010,00000,10001,01110,00000,00000,00000");

  // Saved again under the opened file's name; the open is one undo step.
  const [again] = await Promise.all([page.waitForEvent("download"), menu(page, "aSave")]);
  expect(again.suggestedFilename()).toBe("bar.lcdset");
  expect(readFileSync((await again.path())!, "utf8")).toBe(text);
  await page.keyboard.press("Control+z");
  await expect(field("tChar[7]")).toHaveValue("");
  await expect(field("PortRW")).toHaveValue("");
});

test("an import of LCDOUT code fills the empty slots as one undo step", async ({ page }) => {
  await field("oChar[1]").check();
  await draw(face);
  const code = ["LCDOUT $FE,$40,$04,$0E,$0E,$0E,$1F,$00,$04,$00 ' bell", "LCDOUT $FE,$58,$00,$0A,$00,$11,$0E,$00,$00,$00", "BellChar CON 0", ""].join("\r\n");
  await menu(page, "aImportFile");
  await field("importFile").setInputFiles({ name: "chars.bas", mimeType: "text/plain", buffer: Buffer.from(code) });
  await expect(field("tChar[0]")).toHaveValue(bellData);
  await expect(field("tName[0]")).toHaveValue("bell");
  await expect(field("tConstant[0]")).toHaveValue("BellChar");
  await expect(field("tChar[3]")).toHaveValue(faceData);
  await expect(field("tChar[1]")).toHaveValue(faceData);
  // The first imported character is selected.
  await expect(field("oChar[0]")).toBeChecked();
  await expect(field("lLine[4]")).toHaveText("$1F");

  // A C array from the clipboard fills the next empty slot.
  await page.evaluate(() => navigator.clipboard.writeText("const char c[8] = {0x04, 0x0E, 0x0E, 0x0E, 0x1F, 0x00, 0x04, 0x00};"));
  await cell(0).focus();
  await page.keyboard.press("Control+Shift+V");
  await expect(field("tChar[2]")).toHaveValue(bellData);
  await expect(field("oChar[2]")).toBeChecked();

  await page.keyboard.press("Control+z");
  await expect(field("tChar[2]")).toHaveValue("");
  await page.keyboard.press("Control+z");
  await expect(field("tChar[0]")).toHaveValue("");
  await expect(field("tChar[3]")).toHaveValue("");
  await expect(field("tChar[1]")).toHaveValue(faceData);
});

test("where the browser keeps the clipboard to itself, the code is pasted into a box", async ({ page }) => {
  await page.evaluate(() => {
    navigator.clipboard.readText = () => Promise.reject(new DOMException("refused", "NotAllowedError"));
  });
  await menu(page, "aImportClipboard");
  const box = page.locator('dialog[data-name="fImportCode"][open]');
  await expect(box.locator("h2")).toHaveText("Import code");
  await box.locator("textarea").fill("LCDOUT $FE, $68, $00, $0A, $00, $11, $0E, $00, $00, $00 ' face");
  await box.locator('[data-name="cmdImportOK"]').click();
  await expect(box).toHaveCount(0);
  await expect(field("tChar[5]")).toHaveValue(faceData);
  await expect(field("tName[5]")).toHaveValue("face");
  await expect(field("oChar[5]")).toBeChecked();

  // Cancel imports nothing.
  await menu(page, "aImportClipboard");
  await box.locator("textarea").fill("$1F, $1F, $1F, $1F, $1F, $1F, $1F, $1F");
  await box.locator('[data-name="cmdImportCancel"]').click();
  await expect(box).toHaveCount(0);
  await expect(field("tChar[0]")).toHaveValue("");
});

test("code that is not whole characters is reported and imports nothing", async ({ page }) => {
  await draw(bell);
  const before = await snapshot();
  await page.evaluate(() => navigator.clipboard.writeText("$04, $0E, $0E\n$1F, $00, $04, $00, $00, $00, $00, $00"));
  await menu(page, "aImportClipboard");
  const box = page.locator('dialog[data-name="messageBox"][open]');
  await expect(box.locator("h2")).toHaveText("Import code");
  await expect(box.locator('[data-name="messageText"]')).toHaveText("Nothing was imported: group 1 (line 1): 3 values; a character has 8.");
  await page.keyboard.press("Enter");
  expect(await snapshot()).toEqual(before);
});

test("undo and redo by keyboard go back to the start and on to the end; typing is one step per field", async ({ page }) => {
  const start = await snapshot();
  await draw(bell);
  await field("tName[0]").fill("bell");
  await field("tConstant[0]").fill("Bell");
  await field("cInvertAll").click();
  await menu(page, "aShiftLeft");
  await menu(page, "aMirrorV");
  await menu(page, "aCopyChar");
  await field("oChar[2]").check();
  await menu(page, "aPasteChar");
  await expect(field("tName[2]")).toHaveValue("bell");
  await field("cDeleteChar").click();
  await menu(page, "aPasteChar");
  await retype("Bits", "8");
  await field("cClear").click();
  await field("oChar[5]").check();
  await draw(face);
  const end = await snapshot();
  expect(end).not.toEqual(start);

  // The keys work in a description field too, in place of the field's own undo.
  await field("tName[5]").focus();
  for (let steps = 0; (await named(section, "aUndo").isEnabled()) && steps < 100; ++steps) await page.keyboard.press("Control+z");
  expect(await snapshot()).toEqual(start);
  await expect(named(section, "aUndo")).toBeDisabled();
  for (let steps = 0; (await named(section, "aRedo").isEnabled()) && steps < 100; ++steps)
    await page.keyboard.press(steps % 2 === 0 ? "Control+Shift+z" : "Control+y");
  expect(await snapshot()).toEqual(end);

  await field("oChar[6]").check();
  await draw(face);
  await field("tName[6]").pressSequentially("smile");
  await field("tConstant[6]").pressSequentially("Smile");
  await page.keyboard.press("Control+z");
  await expect(field("tConstant[6]")).toHaveValue("");
  await expect(field("tName[6]")).toHaveValue("smile");
  await page.keyboard.press("Control+z");
  await expect(field("tName[6]")).toHaveValue("");
  await expect(field("tName[6]")).toBeEnabled(); // the face is still drawn
});

// The bell shifted and mirrored, as the designer's transforms give it.
const transforms: [string, string][] = [
  ["aShiftUp", " $0E, $0E, $0E, $1F, $00, $04, $00, $04"],
  ["aShiftDown", " $00, $04, $0E, $0E, $0E, $1F, $00, $04"],
  ["aShiftLeft", " $08, $1C, $1C, $1C, $1F, $00, $08, $00"],
  ["aShiftRight", " $02, $07, $07, $07, $1F, $00, $02, $00"],
  ["aMirrorV", " $00, $04, $00, $1F, $0E, $0E, $0E, $04"],
];
for (const [action, data] of transforms)
  test(`the menu's ${action} transforms the selected character and keeps its texts`, async ({ page }) => {
    await field("oChar[4]").check();
    await draw(bell);
    await field("tName[4]").fill("bell");
    await menu(page, action);
    await expect(field("tChar[4]")).toHaveValue(data);
    await expect(field("tName[4]")).toHaveValue("bell");
  });

test("mirror horizontally flips left and right", async ({ page }) => {
  await cell(0).click(); // top right
  await cell(11).click(); // row 2, column 1
  await menu(page, "aMirrorH");
  await expect(field("tChar[0]")).toHaveValue(" $10, $00, $08, $00, $00, $00, $00, $00");
  await expect(cell(4)).toHaveAttribute("aria-checked", "true");
  await expect(cell(0)).toHaveAttribute("aria-checked", "false");
});

const badFiles: [string, Buffer, string][] = [
  ["not JSON", Buffer.from("hello"), "not a JSON file (line 1, column 1: invalid literal)"],
  ["a version not known", Buffer.from('{"format": "brevant-lcd-character-set", "version": 3}'), "version 3 is not known (this program reads version 1)"],
  ["not UTF-8", Buffer.from([0x7b, 0x22, 0xff, 0x22, 0x7d]), "not a JSON file (line 1, column 3: invalid string: ill-formed UTF-8 byte; expected string literal)"],
  ["larger than 1 MiB", Buffer.alloc(2 << 20, 0x20), "the file is larger than 1 MiB"],
];
for (const [name, content, message] of badFiles)
  test(`a file that is ${name} is reported and leaves the set as it was`, async ({ page }) => {
    await draw(bell);
    const before = await snapshot();
    await field("openFile").setInputFiles({ name: "bad.lcdset", mimeType: "application/x-brevant-lcdset", buffer: content });
    const box = page.locator('dialog[data-name="messageBox"][open]');
    await expect(box.locator("h2")).toHaveText("Open character set");
    await expect(box.locator('[data-name="messageText"]')).toHaveText(`Cannot open "bad.lcdset": ${message}.`);
    await page.keyboard.press("Enter");
    expect(await snapshot()).toEqual(before);
  });

test("leaving the page keeps a drawn set for Restore last set", async ({ page }) => {
  await menu(page, "aRestore");
  const box = page.locator('dialog[data-name="messageBox"][open]');
  await expect(box.locator('[data-name="messageText"]')).toHaveText("There is no last set to restore.");
  await page.keyboard.press("Enter");

  await draw(bell);
  await field("tName[0]").fill("bell");
  const drawn = await snapshot();
  await page.goto("./?lang=en#/");
  await page.goto("./?lang=en#/lcd-character");
  section = page.locator("section[data-form]");
  await expect(field("tChar[0]")).toHaveValue(""); // it opens empty
  await menu(page, "aRestore");
  expect(await snapshot()).toEqual(drawn);
});
