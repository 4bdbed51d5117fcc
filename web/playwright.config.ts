// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The pages' tests in Debian's Chromium (Playwright downloads no browser of
// its own here), against the built site served on the loopback address.

import { defineConfig } from "@playwright/test";
import { resolve } from "node:path";

const port = Number(process.env.BREVANT_WEB_TEST_PORT ?? 8766);
const site = resolve(process.env.BREVANT_SITE ?? "../build-web/site");

export default defineConfig({
  testDir: "tests",
  timeout: 60_000,
  expect: { timeout: 10_000 },
  fullyParallel: true,
  workers: process.env.BREVANT_WEB_TEST_WORKERS ? Number(process.env.BREVANT_WEB_TEST_WORKERS) : undefined,
  reporter: process.env.CI ? "line" : "list",
  use: {
    baseURL: `http://127.0.0.1:${port}/`,
    browserName: "chromium",
    launchOptions: {
      executablePath: process.env.BREVANT_CHROMIUM ?? "/usr/bin/chromium",
      // The closed network here refuses the browser's own connections.
      args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync"],
    },
    permissions: ["clipboard-read", "clipboard-write"],
    serviceWorkers: "block",
  },
  webServer: {
    command: `node serve.mjs --quiet --root "${site}" --port ${port}`,
    url: `http://127.0.0.1:${port}/`,
    reuseExistingServer: false,
    timeout: 30_000,
  },
});
