// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The browser build's size and speed, printed as a table:
//
//   node bench/site_bench.mjs [--site DIR] [--page SLUG] [--warm N] [--cold N]
//
// Size: every file of the built site and engine.wasm alone, uncompressed,
// against their budgets (and gzip'd, as most servers send them). Speed, in
// one Chromium: the time from the start of the navigation to the first shown
// result of a tool page (the page built, its first calculation done and the
// frame after it drawn), warm (the median of N loads in one browser context)
// and cold (the median of N first loads, each in a new context: nothing
// cached, the WebAssembly compiled afresh), beside the same times for an
// empty page served by the same server. A benchmark, not a test: it prints
// and fails only when it cannot measure.

import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync, symlinkSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";
import { gzipSync } from "node:zlib";
import { launchChromium, serveFolder } from "./local_site.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const { values: args } = parseArgs({
  options: {
    site: { type: "string", default: resolve(here, "../../build-web/site") },
    page: { type: "string", default: "ad" },
    warm: { type: "string", default: "9" },
    cold: { type: "string", default: "5" },
  },
});
const site = resolve(args.site);
const warmRuns = Number(args.warm);
const coldRuns = Number(args.cold);

// Budgets, uncompressed; MB is 1 000 000 bytes.
const MB = 1_000_000;
const SiteBudget = 2 * MB;
const WasmBudget = 1.5 * MB;

// --- size ---------------------------------------------------------------------

function files(dir) {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    return statSync(path).isDirectory() ? files(path) : [path];
  });
}
const all = files(site);
const siteBytes = all.reduce((sum, file) => sum + statSync(file).size, 0);
const siteGzip = all.reduce((sum, file) => sum + gzipSync(readFileSync(file), { level: 9 }).length, 0);
const wasmBytes = statSync(join(site, "engine.wasm")).size;
const wasmGzip = gzipSync(readFileSync(join(site, "engine.wasm")), { level: 9 }).length;

const mb = (bytes) => `${(bytes / MB).toFixed(2)} MB`;
const verdict = (bytes, budget) => (bytes <= budget ? "pass" : `MISS, ${mb(bytes - budget)} over`);

// --- speed --------------------------------------------------------------------

// The site's files and an empty page beside them, served by serve.mjs as the
// site is: the built folder itself stays as it is.
const root = mkdtempSync(join(tmpdir(), "brevant-bench-"));
for (const name of readdirSync(site)) symlinkSync(join(site, name), join(root, name));
const EmptyPage = "bench-empty.html";
writeFileSync(join(root, EmptyPage), '<!doctype html><html lang="en"><head><meta charset="utf-8"><title>empty</title></head><body></body></html>\n');

const { base, stop } = await serveFolder(root);
const browser = await launchChromium();

// Milliseconds from the navigation's start to the frame drawn after the
// moment `ready` names: the load event for the empty page, the site's
// body[data-ready] (the page built and its results in place) for a tool page.
const Probe = `
  window.__shown = new Promise((done) => {
    const drawn = () => requestAnimationFrame(() => setTimeout(() => done(performance.now()), 0));
    if (location.pathname.endsWith("${EmptyPage}")) addEventListener("load", drawn);
    else new MutationObserver((_, watcher) => {
      if (document.body && document.body.dataset.ready === "true") { watcher.disconnect(); drawn(); }
    }).observe(document, { attributes: true, subtree: true, attributeFilter: ["data-ready"] });
  });`;

async function newContext() {
  const context = await browser.newContext({ serviceWorkers: "block" });
  await context.addInitScript(Probe);
  return context;
}

async function load(page, url, tool) {
  await page.goto(url);
  const ms = await page.evaluate(() => window.__shown);
  if (tool) {
    const shown = await page.locator("section[data-form] input.result, section[data-form] textarea.result").evaluateAll((all) => all.some((el) => el.value !== ""));
    if (!shown) throw new Error(`${url}: no result shown`);
  }
  return ms;
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

async function cold(url, tool) {
  const times = [];
  for (let i = 0; i < coldRuns; i++) {
    const context = await newContext();
    times.push(await load(await context.newPage(), url, tool));
    await context.close();
  }
  return median(times);
}

async function warm(url, tool) {
  const context = await newContext();
  const page = await context.newPage();
  await load(page, url, tool);
  const times = [];
  for (let i = 0; i < warmRuns; i++) {
    const next = new URL(url);
    next.searchParams.set("run", String(i));
    times.push(await load(page, next.href, tool));
  }
  await context.close();
  return median(times);
}

const toolUrl = `${base}?lang=en#/${args.page}`;
const emptyUrl = base + EmptyPage;
let times;
try {
  times = {
    emptyWarm: await warm(emptyUrl, false),
    emptyCold: await cold(emptyUrl, false),
    toolWarm: await warm(toolUrl, true),
    toolCold: await cold(toolUrl, true),
  };
} finally {
  await browser.close();
  stop();
  rmSync(root, { recursive: true, force: true });
}

const ms = (value) => `${value.toFixed(1)} ms`;
const version = (await import(resolve(here, "../node_modules/playwright-core/package.json"), { with: { type: "json" } }).catch(() => null))?.default?.version;
console.log(`Site ${site}: ${all.length} files; Chromium ${browser.version()}${version ? `, Playwright ${version}` : ""}`);
console.log("");
console.log("| Measure | Value | Budget | |");
console.log("|---|---:|---:|---|");
console.log(`| site, all ${all.length} files, uncompressed | ${mb(siteBytes)} | ≤ 2 MB | ${verdict(siteBytes, SiteBudget)} |`);
console.log(`| engine.wasm, uncompressed | ${mb(wasmBytes)} | ≤ 1.5 MB | ${verdict(wasmBytes, WasmBudget)} |`);
console.log(`| site, gzip -9 file by file | ${mb(siteGzip)} |  |  |`);
console.log(`| engine.wasm, gzip -9 | ${mb(wasmGzip)} |  |  |`);
console.log("");
console.log("| Navigation to first shown result | Warm (median of " + warmRuns + ") | Cold (median of " + coldRuns + " new contexts) |");
console.log("|---|---:|---:|");
console.log(`| empty page, same server | ${ms(times.emptyWarm)} | ${ms(times.emptyCold)} |`);
console.log(`| #/${args.page} | ${ms(times.toolWarm)} | ${ms(times.toolCold)} |`);
console.log(`| #/${args.page} less the empty page | ${ms(times.toolWarm - times.emptyWarm)} | ${ms(times.toolCold - times.emptyCold)} |`);
