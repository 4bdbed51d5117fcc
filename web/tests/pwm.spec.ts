// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// PWM calc beyond the window cases: the window's Tab order, and a device
// with other Timer2 prescalers than Generic PIC's three.

import { expect, test } from "@playwright/test";
import { named, openPage, watchErrors } from "./support";
import { chooseDevice, respond, walk } from "./walk";

test("Tab and Shift+Tab go through the page in the window's order, the unit options one stop", async ({ page }) => {
  await openPage(page, "pwm");
  const order = ["tOSC", "tFreq", "oHzKhz[0]", "tDuty", "scrollduty", "tMinFreq", "tMaxFreq", "tCalc", "tPrescaler", "tResolution", "trMaxPR2", "trDutyStep", "tPrescaler2", "tPR2", "tDecimal", "tCalcDuty", "cmdDevice", "cboDialect", "cboCodeChoice", "cmdCopyCode"];
  expect(await walk(page, "Tab", order.length - 1)).toEqual(order);
  expect(await walk(page, "Shift+Tab", order.length - 1)).toEqual([...order].reverse());
});

test("a device with eight Timer2 prescalers has a line for each match in every column and in the code bar's choice", async ({ page }) => {
  const errors = watchErrors(page);
  const section = await openPage(page, "pwm");
  await chooseDevice(page, section, "PIC12F1612");
  const want = await respond(page, { tool: "pwm", device: "PIC12F1612" });
  const matches = want.result.matches as { prescaler: number; pr2: number }[];
  expect(matches.length).toBeGreaterThan(3);
  await expect(named(section, "tMinFreq")).toHaveValue(want.result.texts.min_frequency);
  await expect(named(section, "tPrescaler")).toHaveValue(matches.map((m) => `1:${m.prescaler}`).join("\n"));
  await expect(named(section, "tPR2")).toHaveValue(matches.map((m) => `  ${m.pr2}`).join("\n"));
  // Each column has room for a line per prescaler the device has.
  for (const name of ["tCalc", "tCalcDuty"]) await expect(named(section, name)).toHaveAttribute("rows", "8");
  const choice = named(section, "cboCodeChoice");
  expect(await choice.locator("option").allTextContents()).toEqual(matches.map((m) => `Prescaler 1:${m.prescaler}`));
  const last = matches.length - 1;
  await choice.selectOption({ index: last });
  await named(section, "cmdCopyCode").click();
  const code = await respond(page, { tool: "pwm", device: "PIC12F1612", prescaler: matches[last].prescaler, code: "c" });
  expect(await page.evaluate(() => navigator.clipboard.readText())).toBe(code.code);
  expect(errors).toEqual([]);
});
