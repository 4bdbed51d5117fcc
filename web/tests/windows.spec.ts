// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// Each window case run on its page: what the page then shows, the texts of
// its message boxes and what each copy button copies are what the window
// showed and copied for the same keys and clicks (the fixture the window
// test wrote).

import { expect, test } from "@playwright/test";
import { existsSync, readFileSync } from "node:fs";
import { type Shown, caseFiles, fixturePath, hasPage, named, openPage, runSteps, shownState, slugOf, watchErrors } from "./support";

interface Recorded {
  controls: Record<string, Shown>;
  messages: string[];
  clipboard: Record<string, string>;
}

const fixture: Record<string, Record<string, Recorded>> = existsSync(fixturePath)
  ? JSON.parse(readFileSync(fixturePath, "utf8"))
  : {};

for (const { form, file } of caseFiles()) {
  test.describe(form, () => {
    for (const windowCase of file.cases) {
      test(windowCase.name, async ({ page }) => {
        // A window whose page is still to come is reported, not failed.
        test.skip(!(await hasPage(page, slugOf(form))), `no page for ${form} yet`);
        const recorded = fixture[form]?.[windowCase.name];
        expect(recorded, `the window fixture ${fixturePath} has ${form} / ${windowCase.name}`).toBeDefined();
        const errors = watchErrors(page);
        // The windows show their source texts: Brevant's English, Kyrlo's Russian.
        const section = await openPage(page, slugOf(form), form === "Form1" ? "ru" : "en");
        await expect(section).toHaveAttribute("data-form", form);
        const messages = await runSteps(page, section, windowCase.steps);
        expect(messages, "the message boxes").toEqual(recorded!.messages);

        const copied: Record<string, string> = {};
        for (const name of windowCase.copy ?? []) {
          await named(section, name).click();
          copied[name] = await page.evaluate(() => navigator.clipboard.readText());
        }
        expect(copied, "what the copy buttons copy").toEqual(recorded!.clipboard);

        const skipped = new Set(file.notOnPage ?? []);
        for (const [name, want] of Object.entries(recorded!.controls)) {
          if (skipped.has(name)) continue;
          const control = named(section, name);
          await expect(control, `the page has ${name}`).toHaveCount(1);
          const shown = await shownState(control);
          const compared: Shown = {};
          for (const key of Object.keys(want) as (keyof Shown)[]) (compared as Record<string, unknown>)[key] = shown[key];
          expect(compared, name).toEqual(want);
        }
        expect(errors).toEqual([]);
      });
    }
  });
}
