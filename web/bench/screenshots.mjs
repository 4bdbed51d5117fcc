// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The README's pictures of the browser build, drawn from the built site in
// Debian's Chromium:
//
//   node bench/screenshots.mjs [--site DIR] [--out DIR]
//
// docs/screenshots/web-launcher.png (900 pixels wide, light), web-<slug>.png
// for each tool page named below that the site has (900 wide, light), and
// web-ad-phone-dark.png (the A/D page 360 wide, dark, in Russian).

import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";
import { launchChromium, serveFolder } from "./local_site.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const { values: args } = parseArgs({
  options: {
    site: { type: "string", default: resolve(here, "../../build-web/site") },
    out: { type: "string", default: resolve(here, "../../docs/screenshots") },
  },
});
const Pages = ["usart", "baud-table"];

const { base, stop } = await serveFolder(resolve(args.site));
const browser = await launchChromium();

async function shoot(path, file, { width = 900, height = 700, scheme = "light" } = {}) {
  const context = await browser.newContext({ viewport: { width, height }, colorScheme: scheme, serviceWorkers: "block" });
  const page = await context.newPage();
  await page.goto(base + path);
  await page.locator("body[data-ready=true]").waitFor();
  // No focus ring in the picture.
  await page.evaluate(() => (document.activeElement instanceof HTMLElement ? document.activeElement.blur() : undefined));
  await page.screenshot({ path: join(args.out, file), fullPage: true });
  console.log(join(args.out, file));
  await context.close();
}

try {
  await shoot("?lang=en#/", "web-launcher.png", { height: 560 });
  const probe = await browser.newPage();
  await probe.goto(base + "?lang=en#/");
  await probe.locator("body[data-ready=true]").waitFor();
  const present = [];
  for (const slug of Pages) if ((await probe.locator(`nav.tool-buttons a[href="#/${slug}"]`).count()) > 0) present.push(slug);
  await probe.close();
  for (const slug of present) await shoot(`?lang=en#/${slug}`, `web-${slug}.png`);
  await shoot("?lang=ru#/ad", "web-ad-phone-dark.png", { width: 360, height: 740, scheme: "dark" });
} finally {
  await browser.close();
  stop();
}
