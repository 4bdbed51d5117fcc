// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The timer pages beyond the window cases: the windows' Tab order both ways;
// a device chosen in the code bar's list changes what the timer helper and
// the period timer find, held to the texts and code the requests give; and
// the focus leaving a page validates as leaving a window does.

import { type Locator, type Page, expect, test } from "@playwright/test";
import { named, openPage, watchErrors } from "./support";
import { chooseDevice, respond, walk } from "./walk";

async function retype(field: Locator, text: string): Promise<void> {
  await field.click();
  await field.press("ControlOrMeta+a");
  await field.pressSequentially(text);
  await field.press("Enter");
}

async function copied(page: Page, button: Locator): Promise<string> {
  await button.click();
  return page.evaluate(() => navigator.clipboard.readText());
}

const tabOrders: [string, string[]][] = [
  ["timer", ["tOSC", "oType[1]", "oPrescaller[0]", "tPreLoad", "scrollpreload", "tReload", "scrollreload", "cmdDevice", "cboDialect", "cmdCopyCode"]],
  ["timer-helper", ["tOSC", "tReload", "HScroll1", "tDelay", "omSecuSec[0]", "cmdDevice", "cboDialect", "cboCodeChoice", "cmdCopyCode"]],
  // The unit's first option, though mSec is on, as in the window.
  [
    "period-timer",
    ["tOSC", "tWanted", "oUnit[0]", "oTimer[0]", "tWantedCycles", "tMatches", "tfPrescaler", "tfPR2", "tfPostscaler", "tfCalc", "tfERR", "cmdDevice", "cboDialect", "cboCodeChoice", "cmdCopyCode"],
  ],
];
for (const [slug, order] of tabOrders)
  test(`${slug}: Tab and Shift+Tab go through the page in the window's order`, async ({ page }) => {
    await openPage(page, slug);
    expect(await walk(page, "Tab", order.length - 1)).toEqual(order);
    expect(await walk(page, "Shift+Tab", order.length - 1)).toEqual([...order].reverse());
  });

test("a PIC16's Timer1 stops the timer helper's 16-bit list at 1:8", async ({ page }) => {
  const errors = watchErrors(page);
  const section = await openPage(page, "timer-helper");
  await chooseDevice(page, section, "PIC16F877A");
  await named(section, "omSecuSec[1]").click();
  await retype(named(section, "tDelay"), "100");

  const request = { tool: "timer-helper", ms: "100", device: "PIC16F877A" };
  const found = (await respond(page, request)).result.timer16.matches as { prescaler: number }[];
  expect(found.length).toBeGreaterThan(0);
  expect(found.every((m) => m.prescaler <= 8)).toBe(true);
  await expect(named(section, "tPrescaler16")).toHaveText(found.map((m) => `1:${m.prescaler}`).join("\n"));
  // Generic PIC's list goes on to 1:256.
  expect((await respond(page, { ...request, device: "Generic PIC" })).result.timer16.matches.length).toBeGreaterThan(found.length);

  await named(section, "cboCodeChoice").selectOption({ index: 1 });
  expect(await copied(page, named(section, "cmdCopyCode"))).toBe((await respond(page, { ...request, timer: "16", code: "c" })).code);
  expect(errors).toEqual([]);
});

test("a device with 1:64 gives the period timer its lines, and the chosen line's code", async ({ page }) => {
  const errors = watchErrors(page);
  const section = await openPage(page, "period-timer");
  await chooseDevice(page, section, "PIC16F1827");
  await retype(named(section, "tWanted"), "10");

  const request = { tool: "period", ms: "10", device: "PIC16F1827" };
  const result = (await respond(page, request)).result;
  expect(result.texts.prescalers).toContain("1:64");
  const table = named(section, "tMatches");
  expect(await table.locator("tbody tr td:first-child").allTextContents()).toEqual(result.texts.prescalers);

  const row = result.matches.findIndex((m: { prescaler: number }) => m.prescaler === 64);
  await table.locator("tbody tr").nth(row).locator("td").first().click();
  const line = result.matches[row];
  const want = await respond(page, { ...request, timer: 2, prescaler: line.prescaler, postscaler: line.postscaler, code: "c" });
  expect(await copied(page, named(section, "cmdCopyCode"))).toBe(want.code);
  expect(errors).toEqual([]);
});

test("the preload validates once more when the focus leaves the page", async ({ page }) => {
  const section = await openPage(page, "timer");
  const preload = named(section, "tPreLoad");
  await preload.click();
  await preload.press("ControlOrMeta+a");
  await preload.pressSequentially("300");
  await page.locator('[data-name="language"]').focus();
  await expect(preload).toHaveValue("255");
  await expect(named(section, "scrollpreload")).toHaveValue("255");
  await expect(named(section, "tResults")).toHaveValue((await respond(page, { tool: "timer", preload: 255 })).result.texts.interrupt_each);
});
