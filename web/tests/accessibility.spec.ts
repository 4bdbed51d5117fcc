// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// An accessibility scan (axe) of the launcher, every page, the device list
// and a message box, in the light and the dark colours: no serious or
// critical finding (missing names and labels, too little contrast, wrong
// roles).

import AxeBuilder from "@axe-core/playwright";
import { type Page, expect, test } from "@playwright/test";
import { named, openPage } from "./support";
import { pageSlugs, pagesOnSite } from "./site_support";

async function findings(page: Page): Promise<string[]> {
  const { violations } = await new AxeBuilder({ page }).analyze();
  return violations
    .filter((v) => v.impact === "serious" || v.impact === "critical")
    .flatMap((v) => v.nodes.map((node) => `${v.id} (${v.impact}): ${node.target.join(" ")}: ${node.failureSummary?.replace(/\s+/g, " ")}`));
}

for (const scheme of ["light", "dark"] as const) {
  test.describe(`${scheme} colours`, () => {
    test.use({ colorScheme: scheme });

    test("the launcher", async ({ page }) => {
      await openPage(page, "");
      expect(await findings(page)).toEqual([]);
    });

    for (const slug of pageSlugs)
      test(`#/${slug}`, async ({ page }) => {
        test.skip(!(await pagesOnSite(page)).includes(slug), `no page ${slug} yet`);
        await openPage(page, slug);
        expect(await findings(page)).toEqual([]);
      });

    test("the device list and a message box", async ({ page }) => {
      const slugs = await pagesOnSite(page);
      let withBar: string | undefined;
      let withOscillator: string | undefined;
      for (const slug of slugs) {
        await openPage(page, slug);
        if (withBar === undefined && (await named(page, "cmdDevice").count()) > 0) withBar = slug;
        if (withOscillator === undefined && (await named(page, "tOSC").count()) > 0) withOscillator = slug;
      }
      test.skip(withBar === undefined || withOscillator === undefined, "no page with a code bar and an oscillator yet");

      await openPage(page, withBar!);
      await named(page, "cmdDevice").click();
      const chooser = page.locator('dialog[data-name="fDevice"][open]');
      await expect(chooser).toBeVisible();
      await named(chooser, "tDeviceFilter").fill("16f8");
      expect(await findings(page), "the device list").toEqual([]);
      await page.keyboard.press("Escape");

      await openPage(page, withOscillator!);
      const field = named(page, "tOSC");
      await field.click();
      await field.press("ControlOrMeta+a");
      await page.keyboard.type("100");
      await page.keyboard.press("Enter");
      await expect(page.locator('dialog[data-name="messageBox"][open]')).toBeVisible();
      expect(await findings(page), "the message box").toEqual([]);
    });
  });
}
