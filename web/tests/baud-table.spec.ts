// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The baud table page beyond the window cases: the error colours in the
// light and the dark theme, the CSV download, the table of a device with
// fewer modes or none, and a row opened in the USART or EUSART page. The
// expected texts come from the baud-table request.

import { type Locator, type Page, expect, test } from "@playwright/test";
import { readFileSync } from "node:fs";
import { named, openPage, watchErrors } from "./support";

interface Cell {
  mode: string;
  brg16: number;
  reachable: boolean;
  generator?: number;
  error_text?: string;
}
interface TableResult {
  device: string;
  modes: string[];
  rows: { baud: number; modes: Cell[]; best: Cell | null }[];
}

// The baud-table request, answered by the site's engine in the page.
async function table(page: Page, osc: string, device?: string): Promise<TableResult> {
  const request = JSON.stringify({ tool: "baud-table", osc, ...(device ? { device } : {}) });
  const response = await page.evaluate(async (body) => {
    const { default: createEngine } = await import(new URL("./engine.js", location.href).href);
    return (await createEngine()).respond(body) as string;
  }, request);
  return JSON.parse(response).result;
}

// The rate table's lines as the request gives them: the rate, a generator
// value and an error per mode (a dash out of reach), the best mode.
function lines(result: TableResult): string[][] {
  return result.rows.map((row) => [
    String(row.baud),
    ...row.modes.flatMap((c) => (c.reachable ? [String(c.generator), c.error_text!] : ["-", "-"])),
    // No best within 2 %: the words when a mode reaches the rate, else a dash.
    row.best?.mode ?? (row.modes.some((c) => c.reachable) ? "none within 2 %" : "-"),
  ]);
}

async function openWithDevice(page: Page, device: string) {
  await openPage(page, "baud-table");
  await page.evaluate((name) => localStorage.setItem("brevant.device", name), device);
  await page.reload();
  await expect(page.locator("body[data-ready=true]")).toBeVisible();
  return page.locator("section[data-form]");
}

async function cell(page: Page, baud: string, column: number) {
  return named(page, "gRates").locator("tbody tr").filter({ has: page.locator(`td:first-child:text-is("${baud}")`) }).locator("td").nth(column);
}

// At 20 MHz on Generic PIC: BRG16=0 BRGH=0 gives -1.35 % at 9600 (amber) and
// 8.51 % at 57600 (red); 0.16 % at 19200 in BRG16=0 BRGH=1 is plain; the best
// mode of 19200 is BRG16=1 BRGH=0, its two cells bold; the closest mode of
// 921600 (BRG16=1 BRGH=1 at 4) is 8.51 % off: not bold, and no best named.
const cells = [
  { baud: "921600", column: 7, text: "4", level: "", bold: false },
  { baud: "921600", column: 8, text: "8.51%", level: "red", bold: false },
  { baud: "921600", column: 9, text: "none within 2 %", level: "", bold: false },
  { baud: "9600", column: 2, text: "-1.35%", level: "amber", bold: false },
  { baud: "57600", column: 2, text: "8.51%", level: "red", bold: false },
  { baud: "19200", column: 4, text: "0.16%", level: "", bold: false },
  { baud: "19200", column: 5, text: "64", level: "", bold: true },
  { baud: "19200", column: 6, text: "0.16%", level: "", bold: true },
];

for (const scheme of ["light", "dark"] as const) {
  test(`errors above 1 % are amber and above 2 % red, the best mode bold, in the ${scheme} theme`, async ({ page }) => {
    await page.emulateMedia({ colorScheme: scheme });
    await openPage(page, "baud-table");
    const plain = await (await cell(page, "19200", 4)).evaluate((el) => getComputedStyle(el).color);
    const legend = named(page, "lLegend");
    for (const want of cells) {
      const td = await cell(page, want.baud, want.column);
      await expect(td).toHaveText(want.text);
      const shown = await td.evaluate((el) => ({ className: el.className, color: getComputedStyle(el).color, weight: getComputedStyle(el).fontWeight, title: el.getAttribute("title") }));
      expect(shown.className.includes("amber"), `${want.baud} ${want.text} amber`).toBe(want.level === "amber");
      expect(shown.className.includes("red"), `${want.baud} ${want.text} red`).toBe(want.level === "red");
      expect(Number(shown.weight) >= 700, `${want.baud} column ${want.column} bold`).toBe(want.bold);
      if (want.level === "") continue;
      // A flagged error has its own colour, the legend's sentence the same one, and the reason as its tooltip.
      expect(shown.color).not.toBe(plain);
      const sentence = legend.locator(`span.${want.level}`);
      expect(await sentence.evaluate((el) => getComputedStyle(el).color)).toBe(shown.color);
      expect(shown.title ?? "").toMatch(want.level === "amber" ? /^Above 1 %/ : /^Above 2 %/);
    }
  });
}

test("the theme changes the warning colours", async ({ page }) => {
  const colours: string[] = [];
  for (const scheme of ["light", "dark"] as const) {
    await page.emulateMedia({ colorScheme: scheme });
    await openPage(page, "baud-table");
    colours.push(await (await cell(page, "9600", 2)).evaluate((el) => `${getComputedStyle(el).color} ${getComputedStyle(el).backgroundColor}`));
  }
  expect(colours[0]).not.toBe(colours[1]);
});

test("Save as CSV downloads the table as comma-separated lines with CR LF, named after the oscillator", async ({ page }) => {
  const errors = watchErrors(page);
  const section = await openPage(page, "baud-table");
  await named(section, "tOSC").click();
  await named(section, "tOSC").press("ControlOrMeta+a");
  await page.keyboard.type("11.0592");
  await page.keyboard.press("Enter");
  const [download] = await Promise.all([page.waitForEvent("download"), named(section, "cSaveCsv").click()]);
  expect(download.suggestedFilename()).toBe("baud-table-11.0592MHz.csv");
  const saved = readFileSync(await download.path(), "utf8");
  const result = await table(page, "11.0592");
  const headings = ["Baud", ...result.rows[0].modes.flatMap((c) => [`${c.mode} ${c.brg16 ? "SPBRGH:SPBRG" : "SPBRG"}`, `${c.mode} error`]), "Best"];
  expect(saved).toBe([headings, ...lines(result)].map((line) => line.join(",") + "\r\n").join(""));
  expect(errors).toEqual([]);
});

const devices = [
  { device: "PIC16F877A", label: "PIC16F877A: BRGH = 0 and 1, no BRG16" },
  { device: "PIC18F452", label: "PIC18F452: BRGH = 0 and 1, no BRG16" },
  { device: "PIC16F84A", label: "PIC16F84A: no USART" },
];

for (const { device, label } of devices) {
  test(`the table of ${device} has its modes only`, async ({ page }) => {
    const section = await openWithDevice(page, device);
    await expect(named(section, "lDevice")).toHaveText(label);
    const shown = await named(section, "gRates").evaluate((el: HTMLTableElement) => ({
      headers: [...el.tHead!.rows[0].cells].map((c) => c.innerText),
      cells: [...el.tBodies[0].rows].map((r) => [...r.cells].map((c) => c.innerText)),
    }));
    const result = device === "PIC16F84A" ? null : await table(page, "20", device);
    const modes = result?.modes ?? [];
    expect(shown.headers).toEqual(["Baud", ...modes.flatMap((mode) => [`${mode}\nSPBRG`, "\nError"]), "Best"]);
    // Without a USART the request refuses the device; the window still lists the rates, each without a mode.
    expect(shown.cells).toEqual(result ? lines(result) : (await table(page, "20")).rows.map((row) => [String(row.baud), "-"]));
  });
}

// Device… beside the device's name: the device picked in its list is kept
// for every page, and both panels take its modes at once.
test("Device… chooses the device: the table takes its modes and the code bars follow", async ({ page }) => {
  const errors = watchErrors(page);
  const section = await openWithDevice(page, "PIC12F675");
  await expect(named(section, "lDevice")).toHaveText("PIC12F675: no USART");
  const button = named(section, "cmdDevice");
  await expect(button).toHaveText("Device…");
  await expect(button).toHaveAttribute("title", "Choose the PIC the code is written for");
  // Reached by Tab from the oscillator.
  await named(section, "tOSC").focus();
  await page.keyboard.press("Tab");
  await expect(button).toBeFocused();
  await page.keyboard.press("Enter");
  const dialog = page.locator('dialog[data-name="fDevice"][open]');
  await expect(dialog).toBeVisible();
  await page.keyboard.type("16f628a");
  await page.keyboard.press("Enter");
  await expect(dialog).toHaveCount(0);
  await expect(named(section, "lDevice")).toHaveText("PIC16F628A: BRGH = 0 and 1, no BRG16");
  const shown = await named(section, "gRates").evaluate((el: HTMLTableElement) => [...el.tBodies[0].rows].map((r) => [...r.cells].map((c) => c.innerText)));
  expect(shown).toEqual(lines(await table(page, "20", "PIC16F628A")));
  await page.goto("./?lang=en#/usart");
  await expect(page.locator("body[data-ready=true]")).toBeVisible();
  await expect(named(page, "lblDevice")).toHaveText("PIC16F628A");
  expect(errors).toEqual([]);
});

// The address the page went to: the router puts an unknown page's address
// back to the launcher's, so the hash change itself is recorded.
async function recordAddresses(page: Page) {
  await page.evaluate(() => {
    (window as unknown as { addresses: string[] }).addresses = [];
    window.addEventListener("hashchange", (event) => (window as unknown as { addresses: string[] }).addresses.push(new URL(event.newURL).hash));
  });
}
const addresses = (page: Page) => page.evaluate(() => (window as unknown as { addresses: string[] }).addresses);

const openings = [
  { how: "a double-click", device: "Generic PIC", baud: "19200", want: "#/eusart?osc=20&baud=19200" },
  { how: "Enter", device: "PIC16F877A", baud: "9600", want: "#/usart?osc=20&baud=9600" },
  { how: "the row menu", device: "Generic PIC", baud: "115200", want: "#/eusart?osc=20&baud=115200" },
  { how: "the open button", device: "PIC16F877A", baud: "2400", want: "#/usart?osc=20&baud=2400" },
];

for (const { how, device, baud, want } of openings) {
  test(`${how} on a row opens its rate in the page of its best mode (${device}, ${baud})`, async ({ page }) => {
    const section = await openWithDevice(page, device);
    await recordAddresses(page);
    const td = await cell(page, baud, 0);
    if (how === "a double-click") await td.dblclick();
    else if (how === "Enter") {
      await td.click();
      await page.keyboard.press("Enter");
    } else if (how === "the row menu") {
      await td.click({ button: "right" });
      const item = named(page, "mRow").getByRole("menuitem");
      await expect(item).toHaveText("Open in the EUSART window");
      await item.click();
    } else {
      await td.click();
      await expect(named(section, "cOpenRow")).toHaveText("Open in the USART window");
      await named(section, "cOpenRow").click();
    }
    await expect.poll(() => addresses(page)).toEqual([want]);
  });
}

test("a rate out of every mode's reach cannot be opened", async ({ page }) => {
  const section = await openWithDevice(page, "PIC16F877A");
  await recordAddresses(page);
  const td = await cell(page, "300", 0);
  await expect(await cell(page, "300", 5)).toHaveText("-");
  await td.dblclick();
  await expect(named(section, "cOpenRow")).toBeDisabled();
  await page.keyboard.press("Enter");
  expect(await addresses(page)).toEqual([]);
});

// A 20 MHz part: the finder lists no clock above its maximum and says why;
// Generic PIC tries every clock and has no such line.
test("the crystal finder stops at the device's maximum clock", async ({ page }) => {
  const errors = watchErrors(page);
  const clocks = async (section: Locator) => {
    await named(section, "tMaxError").fill("5");
    await named(section, "tMaxError").press("Enter");
    return named(section, "gCrystals").locator("tbody tr td:first-child").allInnerTexts();
  };
  let section = await openWithDevice(page, "PIC16F628A");
  await page.getByRole("tab", { name: "Crystal finder" }).click();
  const limited = await clocks(section);
  expect(limited).toContain("20");
  for (const above of ["22.1184", "24", "48"]) expect(limited).not.toContain(above);
  await expect(named(section, "lFound")).toContainText(" of 24 clocks");
  await expect(named(section, "lMaxClock")).toHaveText("Clocks up to 20 MHz only, the PIC16F628A's maximum. With a PLL, the clock here is the one after the PLL, not the crystal.");

  section = await openWithDevice(page, "Generic PIC");
  await page.getByRole("tab", { name: "Crystal finder" }).click();
  expect(await clocks(section)).toContain("48");
  await expect(named(section, "lMaxClock")).toBeHidden();
  expect(errors).toEqual([]);
});
