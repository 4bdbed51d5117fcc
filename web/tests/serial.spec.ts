// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// What the window cases cannot show of the serial pages: the EUSART page on
// a device without the BRG16 modes (chosen in the code bar's device list),
// the BRG16 location's drop-down from the keyboard, and the error fields
// flagged by the size of the error. Expected results are the requests'.

import { type Page, expect, test } from "@playwright/test";
import { named, openPage, shownState, watchErrors } from "./support";

// The engine's calls as the site serves them, run in the page.
async function engineCall(page: Page, name: string, ...args: unknown[]): Promise<unknown> {
  return page.evaluate(
    async ({ name, args }) => {
      const { default: createEngine } = await import(new URL("./engine.js", location.href).href);
      const engine = await createEngine();
      return engine[name](...args);
    },
    { name, args },
  );
}

// eslint-disable-next-line @typescript-eslint/no-explicit-any
async function respond(page: Page, request: object): Promise<any> {
  return JSON.parse((await engineCall(page, "respond", JSON.stringify(request))) as string);
}

test("EUSART on a device without BRG16: modes 3 and 4 are out, the final best match is 8-bit", async ({ page }) => {
  const errors = watchErrors(page);
  const section = await openPage(page, "eusart");
  await named(section, "cmdDevice").click();
  await page.locator('[data-name="tDeviceFilter"]').fill("16F877A");
  await page.keyboard.press("Enter");
  await expect(named(section, "lblDevice")).toHaveText("PIC16F877A");

  const texts = (await respond(page, { tool: "eusart", device: "PIC16F877A" })).result.texts;
  await expect(section.locator('fieldset:has([data-name="tERR16_0"]) > legend').first()).toHaveText("Results BRG16=1: not on PIC16F877A");
  for (const name of ["tSPBRG16_0[0]", "tSPBRG16_0[1]", "tCalcBaud16_0", "tERR16_1", "trERR16", "trSPBRGH16"])
    expect(await shownState(named(section, name)), name).toEqual({ text: "", enabled: false });
  const final: Record<string, string> = {
    tfERR: texts.final.error,
    tfCalcBaud: texts.final.calc_baud,
    tfSPBRG: texts.final.spbrg,
    TSPBRGH: texts.final.spbrgh,
    tfBRGH: texts.final.brgh,
    tfBRG16: texts.final.brg16,
  };
  expect(final.tfBRG16).toBe("0");
  for (const [name, text] of Object.entries(final)) await expect(named(section, name), name).toHaveValue(text);
  // The 8-bit final best match is copied in the 8-bit form.
  await named(section, "CopyClip").click();
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  expect(copied).toBe((await respond(page, { tool: "eusart", device: "PIC16F877A", brg16_bit: "BAUDCON.3", code: "basic" })).code);
  expect(errors).toEqual([]);
});

test("the BRG16 location's drop-down: Alt+Down opens it, the arrows mark, Enter picks, Escape leaves it", async ({ page }) => {
  const section = await openPage(page, "eusart");
  const location = named(section, "dropBRG16");
  const items = section.locator(`[id="${await location.getAttribute("aria-controls")}"]`);
  await location.click();
  await location.press("Alt+ArrowDown");
  await expect(items).toBeVisible();
  await expect(location).toHaveAttribute("aria-expanded", "true");
  await location.press("ArrowDown");
  await location.press("Enter");
  await expect(items).toBeHidden();
  await expect(location).toHaveValue("BAUDCTL.3");
  // Closed, Up steps back to the item before.
  await location.press("ArrowUp");
  await expect(location).toHaveValue("BAUDCON.3");
  await location.press("F4");
  await expect(items).toBeVisible();
  await location.press("Escape");
  await expect(items).toBeHidden();
  await expect(location).toHaveValue("BAUDCON.3");
});

// An error field's colour and tooltip follow the size of the error it shows:
// up to 1 % plain, above 1 % amber, above 2 % red.
const flags = [
  { what: "as it opens", list: -1, field: "tERR0", tip: "The error with BRGH = 0: (calc baud − baud) / baud", mode: 0, level: "amber" },
  { what: "as it opens", list: -1, field: "tERR1", tip: "The error with BRGH = 1: (calc baud − baud) / baud", mode: 1, level: "plain" },
  { what: "at 300 baud", list: 0, field: "tERR1", tip: "The error with BRGH = 1: (calc baud − baud) / baud", mode: 1, level: "red" },
];
for (const f of flags) {
  test(`USART ${f.what}: ${f.field} is ${f.level}`, async ({ page }) => {
    const section = await openPage(page, "usart");
    if (f.list >= 0) await named(section, "BaudDropList").selectOption({ index: f.list });
    const baud = Number(await named(section, "BaudRate").inputValue());
    const field = named(section, f.field);
    await expect(field).toHaveValue((await respond(page, { tool: "usart", baud })).result.texts.modes[f.mode].error);
    const flag = (await engineCall(page, "serialErrorLevel", await field.inputValue())) as { level: string; reason: string };
    expect(flag.level).toBe(f.level);
    for (const level of ["amber", "red"]) expect(((await field.getAttribute("class")) ?? "").split(" ").includes(level), level).toBe(level === f.level);
    await expect(field).toHaveAttribute("title", flag.reason === "" ? f.tip : `${f.tip}. ${flag.reason}`);
  });
}

// Another page (the baud table) opens a rate as #/usart?osc=...&baud=...: the
// page types both into its fields and validates them, the oscillator first.
const opened = [
  { slug: "usart", osc: "4", baud: "115200", names: ["tSPBRG0", "tERR0", "trSPBRG", "trERR", "trSPBRGH"] },
  { slug: "eusart", osc: "100", baud: "19200", names: ["tSPBRG16_1[0]", "tSPBRG16_1[1]", "tfERR", "tfSPBRG", "TSPBRGH", "tfBRG16"] },
];
for (const o of opened) {
  test(`${o.slug} opened with ${o.osc} MHz and ${o.baud} baud`, async ({ page }) => {
    const errors = watchErrors(page);
    const section = await openPage(page, `${o.slug}?osc=${o.osc}&baud=${o.baud}`);
    const limited = Number(o.osc) > 64;
    if (limited) {
      const box = page.locator('dialog[data-name="messageBox"][open]');
      await expect(box.locator('[data-name="messageText"]')).toHaveText("As now maximum allowed is 64 MHz");
      await page.keyboard.press("Enter");
    }
    await expect(named(section, "fOSC")).toHaveValue(limited ? "64" : o.osc);
    await expect(named(section, "BaudRate")).toHaveValue(o.baud);
    const texts = (await respond(page, { tool: o.slug, osc: o.osc, baud: o.baud })).result.texts;
    const shown: Record<string, string> =
      o.slug === "usart"
        ? { tSPBRG0: texts.modes[0].spbrg, tERR0: texts.modes[0].error, trSPBRG: texts.best.spbrg, trERR: texts.best.error, trSPBRGH: texts.best.brgh }
        : {
            "tSPBRG16_1[0]": texts.modes[3].spbrg,
            "tSPBRG16_1[1]": texts.modes[3].spbrgh,
            tfERR: texts.final.error,
            tfSPBRG: texts.final.spbrg,
            TSPBRGH: texts.final.spbrgh,
            tfBRG16: texts.final.brg16,
          };
    for (const name of o.names) await expect(named(section, name), name).toHaveValue(shown[name]);
    expect(errors).toEqual([]);
  });
}

// The code bar says when the oscillator is above the device's maximum, and
// Copy code stays enabled: the code is right for that clock.
test("the code bar notes an oscillator above the device's maximum clock", async ({ page }) => {
  const errors = watchErrors(page);
  const section = await openPage(page, "usart?osc=24&baud=9600");
  await expect(named(section, "lblCodeStatus")).toHaveText("");
  await named(section, "cmdDevice").click();
  await page.locator('[data-name="tDeviceFilter"]').fill("16F628A");
  await page.keyboard.press("Enter");
  await expect(named(section, "lblDevice")).toHaveText("PIC16F628A");
  await expect(named(section, "lblCodeStatus")).toHaveText("PIC16F628A runs at up to 20 MHz");
  await expect(named(section, "cmdCopyCode")).toBeEnabled();
  await named(section, "fOSC").fill("20");
  await named(section, "fOSC").press("Enter");
  await expect(named(section, "lblCodeStatus")).toHaveText("");
  await expect(named(section, "cmdCopyCode")).toBeEnabled();
  expect(errors).toEqual([]);
});
