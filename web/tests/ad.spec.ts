// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// A/D Calc beyond the window cases: the window's Tab order, and a device
// with two ADCS bits, whose clock the page shows as the request gives it.

import { expect, test } from "@playwright/test";
import { named, openPage, watchErrors } from "./support";
import { chooseDevice, respond, walk } from "./walk";

test("Tab and Shift+Tab go through the page in the window's order, the copy button before the resolution", async ({ page }) => {
  await openPage(page, "ad");
  const order = ["tOSC", "tImpedance", "cKohm", "tADClock", "tMinTad", "tMinTaq", "cCopyClip", "oADCBits[0]", "cmdDevice", "cboDialect", "cmdCopyCode"];
  expect(await walk(page, "Tab", order.length - 1)).toEqual(order);
  expect(await walk(page, "Shift+Tab", order.length - 1)).toEqual([...order].reverse());
});

test("a device with two ADCS bits: the clock, the copied DEFINEs and the code are the device's", async ({ page }) => {
  const errors = watchErrors(page);
  const section = await openPage(page, "ad");
  await chooseDevice(page, section, "PIC12C671");
  const want = await respond(page, { tool: "adc", device: "PIC12C671" });
  expect(want.result.texts.clock).toMatch(/ADCS=\d\d\)$/);
  await expect(named(section, "tADClock")).toHaveValue(want.result.texts.clock);
  for (const [button, form] of [["cCopyClip", "basic"], ["cmdCopyCode", "c"]]) {
    await named(section, button).click();
    const code = await respond(page, { tool: "adc", device: "PIC12C671", code: form });
    expect(await page.evaluate(() => navigator.clipboard.readText()), button).toBe(code.code);
  }
  expect(errors).toEqual([]);
});
