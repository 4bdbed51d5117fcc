// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The site as a whole: the launcher's buttons are the tool table's, in its
// order; every page opens from its button with no console error and shows
// no text the windows do not have.

import { expect, test } from "@playwright/test";
import { named, toolRows, watchErrors } from "./support";

test("the launcher has one button per tool, in the table's order, and every page opens from it", async ({ page }) => {
  const errors = watchErrors(page);
  await page.goto("./?lang=en#/");
  await expect(page.locator("body[data-ready=true]")).toBeVisible();
  const rows = toolRows.filter((row) => row.window);
  const buttons = page.locator("nav.tool-buttons > .tool-button");
  await expect(buttons).toHaveCount(rows.length + ((await named(page, "cKyrlo").count()) > 0 ? 1 : 0));
  for (const [i, row] of rows.entries()) await expect(buttons.nth(i)).toHaveAttribute("data-name", row.button);

  const links = await page.locator("nav.tool-buttons > a.tool-button").evaluateAll((all) => all.map((a) => a.getAttribute("href")!));
  for (const href of links) {
    await page.goto(`./?lang=en${href}`);
    await expect(page.locator("section[data-form]")).toBeVisible();
    await page.keyboard.press("Tab");
  }
  expect(await page.evaluate(() => window.brevantMissingTexts ?? [])).toEqual([]);
  expect(errors).toEqual([]);
});
