// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// What the benchmark and the screenshot script share: a folder served by
// serve.mjs on a free loopback port, and Debian's Chromium through
// Playwright.

import { spawn } from "node:child_process";
import { createServer } from "node:net";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));

async function freePort() {
  return new Promise((done) => {
    const probe = createServer().listen(0, "127.0.0.1", () => {
      const { port } = probe.address();
      probe.close(() => done(port));
    });
  });
}

// Serves root until stop(); base is its address, once it answers.
export async function serveFolder(root) {
  const port = await freePort();
  const server = spawn(process.execPath, [join(here, "../serve.mjs"), "--quiet", "--root", root, "--port", String(port)], { stdio: "inherit" });
  const base = `http://127.0.0.1:${port}/`;
  for (let i = 0; ; i++) {
    try {
      await fetch(base);
      break;
    } catch {
      if (i > 100) {
        server.kill();
        throw new Error("the server did not start");
      }
      await new Promise((done) => setTimeout(done, 50));
    }
  }
  return { base, stop: () => server.kill() };
}

export async function launchChromium() {
  const { chromium } = await import(resolve(here, "../node_modules/playwright/index.mjs"));
  return chromium.launch({
    executablePath: process.env.BREVANT_CHROMIUM ?? "/usr/bin/chromium",
    // The closed network here refuses the browser's own connections.
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync"],
  });
}
