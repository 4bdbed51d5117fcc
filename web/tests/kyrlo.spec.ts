// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// Kyrlo's page beyond the window cases (which run in Russian): its English
// texts and input box by keyboard alone, and the ROM and format kept from
// one visit to the next. The expected codes come from the cyrillic request.

import { type Page, expect, test } from "@playwright/test";
import { named, openPage, watchErrors } from "./support";

async function cyrillic(page: Page, request: Record<string, string>): Promise<{ result?: { texts: { codes: string } }; code?: string }> {
  const response = await page.evaluate(async (body) => {
    const { default: createEngine } = await import(new URL("./engine.js", location.href).href);
    return (await createEngine()).respond(body) as string;
  }, JSON.stringify({ tool: "cyrillic", ...request }));
  return JSON.parse(response);
}

test("in English, ВВОД asks for the line in an input box; Enter converts it, Escape gives the empty line; a copy says so", async ({ page }) => {
  const errors = watchErrors(page);
  const section = await openPage(page, "kyrlo", "en");
  await expect(named(section, "lLength")).toHaveText("Line length");
  await named(section, "cInput").focus();
  await page.keyboard.press("Enter");
  const box = page.locator('dialog[data-name="inputBox"][open]');
  await expect(box.locator("h2")).toHaveText("Kyrlo");
  await expect(box.locator("label")).toHaveText("Enter a line of text");
  await expect(box.locator("input")).toBeFocused();
  await page.keyboard.type("Привет");
  await page.keyboard.press("Enter");
  await expect(box).toHaveCount(0);
  await expect(named(section, "cInput")).toBeFocused();
  const want = await cyrillic(page, { text: "Привет" });
  await expect(named(section, "tCodes")).toHaveValue(want.result!.texts.codes);
  await expect(named(section, "tCodes")).toHaveValue("0xA8, 0x70, 0xB8, 0xB3, 0x65, 0xBF, ");
  await expect(named(section, "lLength")).toHaveText("Line length - 6 (6h) characters");
  // The copy note in Kyrlo's English, not Brevant's words.
  await named(section, "cCopy").click();
  await expect(named(section, "copyNote")).toHaveText("Copied 1 line");
  await named(section, "cInput").focus();

  await page.keyboard.press("Enter");
  await expect(box).toHaveCount(1);
  await page.keyboard.press("Escape");
  await expect(box).toHaveCount(0);
  await expect(named(section, "tCodes")).toHaveValue("");
  await expect(named(section, "lLength")).toHaveText("Line length - 0 (0h) characters");
  expect(errors).toEqual([]);
});

test("the chosen ROM and format are kept for the next visit, and the copy follows them", async ({ page }) => {
  const section = await openPage(page, "kyrlo", "ru");
  await named(section, "cRom").selectOption({ index: 1 });
  await named(section, "cFormat").selectOption({ index: 2 });
  await page.reload();
  await expect(page.locator("body[data-ready=true]")).toBeVisible();
  await expect(named(section, "cRom")).toHaveValue("a02");
  await expect(named(section, "cFormat")).toHaveValue("basic");
  await named(section, "cInput").click();
  await page.locator('dialog[data-name="inputBox"] input').fill("Щи");
  await page.keyboard.press("Enter");
  await named(section, "cCopy").click();
  const want = await cyrillic(page, { text: "Щи", rom: "a02", code: "basic" });
  expect(await page.evaluate(() => navigator.clipboard.readText())).toBe(want.code);
});

test("the length line takes the plural form of its count, as the window", async ({ page }) => {
  const section = await openPage(page, "kyrlo", "ru");
  const box = page.locator('dialog[data-name="inputBox"][open]');
  for (const [count, line] of [
    [1, "Длина строки - 1 (1h) символ"],
    [2, "Длина строки - 2 (2h) символа"],
    [11, "Длина строки - 11 (Bh) символов"],
    [21, "Длина строки - 21 (15h) символ"],
  ] as const) {
    await named(section, "cInput").click();
    await box.locator("input").fill("ж".repeat(count));
    await page.keyboard.press("Enter");
    await expect(named(section, "lLength")).toHaveText(line);
  }
  expect(await page.evaluate(() => window.brevantMissingTexts ?? [])).toEqual([]);
});
