// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// Offline: once the site has loaded, its service worker keeps every file, so
// that with no network the site still opens, a tool page computes and a help
// page reads.

import { expect, test } from "@playwright/test";
import { readdirSync, statSync } from "node:fs";
import { join, relative } from "node:path";
import { named, watchErrors } from "./support";
import { site } from "./support";

// The other tests keep the worker out (a kept file would hide a fresh one).
test.use({ serviceWorkers: "allow" });

// Every file of the built site, as an address path; the worker itself and the
// tool table for hosts are not kept.
function siteFiles(): string[] {
  const files: string[] = [];
  const walk = (dir: string) => {
    for (const name of readdirSync(dir)) {
      const path = join(dir, name);
      if (statSync(path).isDirectory()) walk(path);
      else files.push("/" + relative(site, path).split("\\").join("/"));
    }
  };
  walk(site);
  // The site's address is kept beside index.html.
  return ["/", ...files.filter((f) => f !== "/sw.js" && f !== "/tools.json")];
}

async function calculate(page: import("@playwright/test").Page, text: string): Promise<string> {
  const field = named(page, "tOSC");
  await field.click();
  await field.press("ControlOrMeta+a");
  await page.keyboard.type(text);
  await page.keyboard.press("Enter");
  return named(page, "tADClock").inputValue();
}

test("the site works offline once loaded: the worker keeps every file, a tool page computes, a help page opens", async ({ page, context }) => {
  const errors = watchErrors(page);
  await page.goto("./?lang=en#/ad");
  await expect(page.locator("body[data-ready=true]")).toBeVisible();
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, undefined, { timeout: 20_000 });
  const kept = await page.evaluate(async () => {
    const names = (await caches.keys()).filter((name) => name.startsWith("brevant-"));
    const cache = await caches.open(names[0]);
    return { names, files: (await cache.keys()).map((request) => new URL(request.url).pathname) };
  });
  expect(kept.names, "one cache of the site").toHaveLength(1);
  expect(kept.files.sort()).toEqual(siteFiles().sort());

  const start = await named(page, "tADClock").inputValue();
  const online = await calculate(page, "8");
  expect(online, "8 MHz gives another clock than the start's 20 MHz").not.toBe(start);

  await context.setOffline(true);
  await page.reload();
  await expect(page.locator("body[data-ready=true]")).toBeVisible();
  await page.goto("./?lang=en#/");
  await page.locator('nav.tool-buttons a[href="#/ad"]').click();
  await expect(named(page, "tADClock")).toHaveValue(start);
  expect(await calculate(page, "8")).toBe(online);
  expect(errors).toEqual([]);
  // Truly offline: what the worker does not keep is not there (the browser
  // says so on the console).
  expect(await page.evaluate(() => fetch("./tools.json").then(() => "fetched", () => "failed"))).toBe("failed");

  const help = await context.newPage();
  await help.goto("./help/ad.html");
  await expect(help.locator("h1")).toBeVisible();
  await expect(help.locator('link[href="help.css"]')).toHaveCount(1);
  expect(await help.evaluate(() => getComputedStyle(document.body).margin)).toBe("0px");
  await help.close();
  await context.setOffline(false);
});
