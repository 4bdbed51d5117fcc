// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// What the page tests of single pages share: walking a page with Tab as a
// keyboard user does, choosing the code bar's device as a user does, and the
// texts a request gives.

import { type Locator, type Page, expect } from "@playwright/test";
import { named } from "./support";

// The names of the controls the focus goes through, pressing key (Tab or
// Shift+Tab) count times from where it is now; the first is where it starts.
export async function walk(page: Page, key: "Tab" | "Shift+Tab", count: number): Promise<string[]> {
  const names: string[] = [];
  for (let i = 0; ; ++i) {
    names.push(await page.evaluate(() => document.activeElement?.getAttribute("data-name") ?? "(none)"));
    if (i === count) return names;
    await page.keyboard.press(key);
  }
}

// Picks a device in the code bar's device list by filtering for its name.
export async function chooseDevice(page: Page, section: Locator, name: string): Promise<void> {
  await named(section, "cmdDevice").click();
  const dialog = page.locator('dialog[data-name="fDevice"][open]');
  await dialog.locator('[data-name="tDeviceFilter"]').fill(name);
  await expect(dialog.locator('[data-name="lstDevices"]')).toHaveValue(name);
  await page.keyboard.press("Enter");
  await expect(dialog).toHaveCount(0);
  await expect(named(section, "lblDevice")).toHaveText(name);
}

// The response of the site's own engine to a request: a module of its own,
// loaded in the page from the site as the page loads it.
export async function respond(page: Page, request: Record<string, unknown>): Promise<{ result?: any; code?: string }> {
  const text = await page.evaluate(async (json) => {
    const url = new URL("./engine.js", location.href).href;
    const { default: createEngine } = await import(url);
    return (await createEngine()).respond(json) as string;
  }, JSON.stringify(request));
  return JSON.parse(text);
}
