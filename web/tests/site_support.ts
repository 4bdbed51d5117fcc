// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// What the tests of the site as a whole share: every page it may have, the
// texts table, and a look at what the page shows.

import { type Page, expect } from "@playwright/test";
import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import { site, toolRows } from "./support";

// Every page the site may have: the tool table's windows, then Kyrlo. A test
// over them skips the ones whose page is still to come.
export const pageSlugs: string[] = [...new Set([...toolRows.filter((row) => row.window).map((row) => row.slug), "kyrlo"])];

export const languages = ["en", "ru", "de"] as const;

// The launcher's rows: the tool table's windows with their buttons' captions.
export const launcherRows: { slug: string; button: string; caption: string }[] = JSON.parse(readFileSync(resolve(site, "tools.json"), "utf8")).filter(
  (row: { window: boolean }) => row.window,
);

type Table = Record<string, Record<string, Record<string, string>>>;
export const texts: { brevant: Table; kyrlo: Table } = JSON.parse(readFileSync(resolve(site, "texts.json"), "utf8"));

// A Brevant text in Russian or German as the table has it (English: the source).
export function translated(context: string, source: string, language: string): string {
  const entry = texts.brevant[context]?.[source];
  if (entry === undefined) throw new Error(`the table has no ${context} | ${source}`);
  return language === "en" ? source : (entry[language] ?? source);
}

// The slugs of the pages the site has, as the launcher links them.
export async function pagesOnSite(page: Page): Promise<string[]> {
  await page.goto("./?lang=en#/");
  await expect(page.locator("body[data-ready=true]")).toBeVisible();
  const links = await page.locator("nav.tool-buttons > a.tool-button").evaluateAll((all) => all.map((a) => a.getAttribute("href")!));
  return links.map((href) => href.replace(/^#\//, ""));
}

// Whether the page itself scrolls sideways: its content wider than the window.
export async function pageScrollsSideways(page: Page): Promise<{ wide: number; window: number; widest: string }> {
  return page.evaluate(() => {
    const root = document.documentElement;
    // The element that reaches furthest right, for the message of a failure.
    let widest = "";
    let right = root.clientWidth;
    for (const el of document.querySelectorAll<HTMLElement>("body *")) {
      const box = el.getBoundingClientRect();
      if (box.right > right + 0.5 && el.closest(".table-box, dialog") === null) {
        right = box.right;
        widest = `${el.tagName.toLowerCase()}${el.dataset.name ? `[data-name=${el.dataset.name}]` : ""}.${el.className}`;
      }
    }
    return { wide: root.scrollWidth, window: root.clientWidth, widest };
  });
}

// The element that has the focus, by what a test can name it.
export async function focused(page: Page): Promise<{ name: string | null; tag: string; visible: boolean; inDialog: boolean; text: string }> {
  return page.evaluate(() => {
    const el = document.activeElement as HTMLElement | null;
    if (!el || el === document.body) return { name: null, tag: "body", visible: false, inDialog: false, text: "" };
    const box = el.getBoundingClientRect();
    return {
      name: el.dataset.name ?? null,
      tag: el.tagName.toLowerCase(),
      visible: box.width > 0 && box.height > 0,
      inDialog: el.closest("dialog") !== null,
      text: (el.textContent ?? "").trim(),
    };
  });
}
