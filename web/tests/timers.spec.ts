// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// What the window cases cannot drive on the timer pages: a device chosen in
// the code bar's list changes what the timer helper and the period timer
// find, and the focus leaving a page validates as leaving a window does. The
// expected texts come from the requests, sent to the engine the site carries.

import { type Locator, type Page, expect, test } from "@playwright/test";
import { copyFileSync, mkdtempSync, readFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { named, openPage, site, watchErrors } from "./support";

interface Engine {
  respond(request: string): string;
}

let engine: Engine;
test.beforeAll(async () => {
  // Loaded as the ES module it is: the test runner would take a .js file
  // outside a module package for CommonJS.
  const copy = join(mkdtempSync(join(tmpdir(), "brevant-engine-")), "engine.mjs");
  copyFileSync(resolve(site, "engine.js"), copy);
  const { default: createEngine } = await import(pathToFileURL(copy).href);
  engine = await createEngine({ wasmBinary: readFileSync(resolve(site, "engine.wasm")) });
});

// eslint-disable-next-line @typescript-eslint/no-explicit-any
function respond(request: Record<string, string | number>): any {
  return JSON.parse(engine.respond(JSON.stringify(request)));
}

async function chooseDevice(page: Page, section: Locator, name: string): Promise<void> {
  await named(section, "cmdDevice").click();
  await page.keyboard.type(name);
  await page.keyboard.press("Enter");
  await expect(named(section, "lblDevice")).toHaveText(name);
}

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

test("a PIC16's Timer1 stops the timer helper's 16-bit list at 1:8", async ({ page }) => {
  const errors = watchErrors(page);
  const section = await openPage(page, "timer-helper");
  await chooseDevice(page, section, "PIC16F877A");
  await named(section, "omSecuSec[1]").click();
  await retype(named(section, "tDelay"), "100");

  const request = { tool: "timer-helper", ms: "100", device: "PIC16F877A" };
  const found = respond(request).result.timer16.matches as { prescaler: number }[];
  expect(found.length).toBeGreaterThan(0);
  expect(found.every((m) => m.prescaler <= 8)).toBe(true);
  await expect(named(section, "tPrescaler16")).toHaveText(found.map((m) => `1:${m.prescaler}`).join("\n"));
  // The window's start list at Generic PIC goes on to 1:256.
  expect(respond({ ...request, device: "Generic PIC" }).result.timer16.matches.length).toBeGreaterThan(found.length);

  await named(section, "cboCodeChoice").selectOption({ index: 1 });
  expect(await copied(page, named(section, "cmdCopyCode"))).toBe(respond({ ...request, timer: "16", code: "c" }).code);
  expect(errors).toEqual([]);
});

test("a device with 1:64 gives the period timer its lines, and the chosen line's code", async ({ page }) => {
  const errors = watchErrors(page);
  const section = await openPage(page, "period-timer");
  await chooseDevice(page, section, "PIC16F1827");
  await retype(named(section, "tWanted"), "10");

  const result = respond({ tool: "period", ms: "10", device: "PIC16F1827" }).result;
  expect(result.texts.prescalers).toContain("1:64");
  const table = named(section, "tMatches");
  const firstColumn = await table.locator("tbody tr td:first-child").allTextContents();
  expect(firstColumn).toEqual(result.texts.prescalers);

  const row = result.matches.findIndex((m: { prescaler: number }) => m.prescaler === 64);
  await table.locator("tbody tr").nth(row).locator("td").first().click();
  await named(section, "oTimer[0]").click();
  const line = result.matches[row];
  const code = respond({ tool: "period", ms: "10", device: "PIC16F1827", timer: 2, prescaler: line.prescaler, postscaler: line.postscaler, code: "c" }).code;
  expect(await copied(page, named(section, "cmdCopyCode"))).toBe(code);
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
  await expect(named(section, "tResults")).toHaveValue(respond({ tool: "timer", preload: 255 }).result.texts.interrupt_each);
});
