// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// Comparator Vref beyond the window cases: the window's Tab order, in which
// the range options are one stop: the first one Tab meets until an option
// has had the focus, then the one that had it last.

import { expect, test } from "@playwright/test";
import { named, openPage } from "./support";
import { walk } from "./walk";

test("Tab and Shift+Tab go through the page in the window's order", async ({ page }) => {
  await openPage(page, "comparator");
  const order = ["tVdd", "oVrefRange[1]", "tLabelLowRange", "tLabelHighRange", "tCVR", "tVref", "cmdDevice", "cboDialect", "cboCodeChoice", "cmdCopyCode"];
  expect(await walk(page, "Tab", order.length - 1)).toEqual(order);
  expect(await walk(page, "Shift+Tab", order.length - 1)).toEqual([...order].reverse());
});

test("the range option that had the focus last is the group's stop", async ({ page }) => {
  const section = await openPage(page, "comparator");
  // Backwards into the group first: its last option, not yet focused.
  await named(section, "tLabelLowRange").focus();
  expect(await walk(page, "Shift+Tab", 2)).toEqual(["tLabelLowRange", "oVrefRange[2]", "tVdd"]);
  await named(section, "oVrefRange[1]").click();
  await named(section, "tVdd").click();
  expect(await walk(page, "Tab", 2)).toEqual(["tVdd", "oVrefRange[1]", "tLabelLowRange"]);
});
