// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// What the page tests share: opening a page as a first visit, reading a
// control as the window fixture records one, and the window cases.

import { type Locator, type Page, expect } from "@playwright/test";
import { readFileSync, readdirSync } from "node:fs";
import { resolve } from "node:path";

export const site = resolve(process.env.BREVANT_SITE ?? "../build-web/site");
export const fixturePath = resolve(process.env.BREVANT_WEB_FIXTURE ?? "../build/web-fixture.json");

export interface ToolRow {
  command: string;
  form: string;
  button: string;
  slug: string;
  window: boolean;
}
export const toolRows: ToolRow[] = JSON.parse(readFileSync(resolve(site, "tools.json"), "utf8"));

export function slugOf(form: string): string {
  if (form === "Form1") return "kyrlo";
  const row = toolRows.find((t) => t.form === form);
  if (!row) throw new Error(`no tool with the form ${form}`);
  return row.slug;
}

// Every console error and uncaught exception of the page, to be empty.
export function watchErrors(page: Page): string[] {
  const errors: string[] = [];
  page.on("console", (message) => {
    if (message.type() === "error") errors.push(message.text());
  });
  page.on("pageerror", (error) => errors.push(String(error)));
  return errors;
}

// The page at #/<slug> as on a first visit (nothing remembered), in English
// unless asked otherwise.
export async function openPage(page: Page, slug: string, language = "en"): Promise<Locator> {
  await page.goto(`./?lang=${language}#/${slug}`);
  await page.evaluate(() => localStorage.clear());
  await page.reload();
  await expect(page.locator("body[data-ready=true]")).toBeVisible();
  const section = page.locator("section[data-form]");
  await expect(section).toBeVisible();
  return section;
}

// Whether the site has a page at #/<slug> (the launcher shows it as a link).
export async function hasPage(page: Page, slug: string): Promise<boolean> {
  await page.goto("./?lang=en#/");
  await expect(page.locator("body[data-ready=true]")).toBeVisible();
  return (await page.locator(`nav.tool-buttons a[href="#/${slug}"]`).count()) > 0;
}

export function named(scope: Page | Locator, name: string): Locator {
  return scope.locator(`[data-name="${name.replace(/"/g, '\\"')}"]`);
}

export interface Shown {
  text?: string;
  enabled?: boolean;
  checked?: boolean;
  items?: string[];
  value?: number;
  minimum?: number;
  maximum?: number;
  cells?: string[][];
  headers?: string[];
  row?: number;
  pixels?: string[];
}

// A control's state in the fixture's terms.
export async function shownState(control: Locator): Promise<Shown> {
  return control.evaluate((el: Element): Shown => {
    const shown: Shown = {};
    if (el instanceof HTMLInputElement) {
      if (el.type === "checkbox" || el.type === "radio") {
        shown.checked = el.checked;
        shown.text = (el.closest("label")?.textContent ?? "").trim();
      } else if (el.type === "range") {
        shown.value = Number(el.value);
        shown.minimum = Number(el.min);
        shown.maximum = Number(el.max);
      } else shown.text = el.value;
      // An editable list: its field, and the items of the listbox it controls.
      if (el.getAttribute("role") === "combobox") {
        const items = document.getElementById(el.getAttribute("aria-controls") ?? "");
        shown.items = [...(items?.querySelectorAll('[role="option"]') ?? [])].map((o) => o.textContent ?? "");
      }
      shown.enabled = !el.disabled;
    } else if (el instanceof HTMLTextAreaElement) {
      shown.text = el.value;
      shown.enabled = !el.disabled;
    } else if (el instanceof HTMLSelectElement) {
      shown.items = [...el.options].map((o) => o.text);
      shown.text = el.selectedIndex >= 0 ? el.options[el.selectedIndex].text : "";
      shown.enabled = !el.disabled;
    } else if (el instanceof HTMLTableElement) {
      const rows = [...el.tBodies].flatMap((b) => [...b.rows]);
      shown.cells = rows.map((r) => [...r.cells].map((c) => (c as HTMLElement).innerText));
      shown.headers = el.tHead ? [...el.tHead.rows[0].cells].map((c) => (c as HTMLElement).innerText) : [];
      shown.row = rows.findIndex((r) => r.getAttribute("aria-selected") === "true");
      shown.enabled = el.getAttribute("aria-disabled") !== "true";
    } else if (el.getAttribute("role") === "tablist") {
      const tabs = [...el.querySelectorAll('[role="tab"]')] as HTMLElement[];
      shown.items = tabs.map((tab) => tab.innerText);
      shown.text = tabs.find((tab) => tab.getAttribute("aria-selected") === "true")?.innerText ?? "";
      shown.enabled = el.getAttribute("aria-disabled") !== "true";
    } else if (el.hasAttribute("data-pixels")) {
      shown.pixels = (el.getAttribute("data-pixels") ?? "").split(",");
      shown.enabled = el.getAttribute("aria-disabled") !== "true";
    } else if (el.hasAttribute("aria-checked")) {
      shown.checked = el.getAttribute("aria-checked") === "true";
      shown.text = (el as HTMLElement).innerText;
      shown.enabled = el.getAttribute("aria-disabled") !== "true";
    } else if (el instanceof HTMLButtonElement) {
      shown.text = el.textContent ?? "";
      shown.enabled = !el.disabled;
    } else {
      shown.text = (el as HTMLElement).innerText ?? el.textContent ?? "";
      shown.enabled = el.getAttribute("aria-disabled") !== "true";
    }
    return shown;
  });
}

export interface Step {
  type?: string;
  text?: string;
  press?: string;
  click?: string;
  choose?: string;
  index?: number;
  slide?: string;
  value?: number;
  row?: number;
  column?: number;
  answer?: string;
}

export interface WindowCase {
  name: string;
  steps: Step[];
  copy?: string[];
}

export interface CaseFile {
  cases: WindowCase[];
  notOnPage?: string[];
}

export function caseFiles(): { form: string; file: CaseFile }[] {
  const folder = resolve("tests/cases");
  return readdirSync(folder)
    .filter((name) => name.endsWith(".json"))
    .map((name) => ({ form: name.replace(/\.json$/, ""), file: JSON.parse(readFileSync(resolve(folder, name), "utf8")) as CaseFile }));
}

const keys: Record<string, string> = {
  Enter: "Enter",
  Tab: "Tab",
  "Shift+Tab": "Shift+Tab",
  Up: "ArrowUp",
  Down: "ArrowDown",
  Left: "ArrowLeft",
  Right: "ArrowRight",
  Home: "Home",
  End: "End",
  PageUp: "PageUp",
  PageDown: "PageDown",
  Space: " ",
  Backspace: "Backspace",
  Delete: "Delete",
};

// Answers every message box that is open, recording its text; an input box
// gets the step's answer and OK, or is cancelled without one.
async function answerMessages(page: Page, messages: string[], answer?: string): Promise<void> {
  const input = page.locator('dialog[data-name="inputBox"][open]');
  if ((await input.count()) > 0) {
    if (answer === undefined) await page.keyboard.press("Escape");
    else {
      await input.locator("input").fill(answer);
      await page.keyboard.press("Enter");
    }
    await expect(input).toHaveCount(0);
  }
  for (;;) {
    const box = page.locator('dialog[data-name="messageBox"][open]');
    if ((await box.count()) === 0) return;
    messages.push((await box.locator('[data-name="messageText"]').innerText()).trim());
    await page.keyboard.press("Enter");
    await expect(box).toHaveCount(0);
  }
}

// The steps as a user takes them; the texts of the message boxes they open.
export async function runSteps(page: Page, section: Locator, steps: Step[]): Promise<string[]> {
  const messages: string[] = [];
  for (const step of steps) {
    if (step.type !== undefined) {
      const field = named(section, step.type);
      await field.click();
      await field.press("ControlOrMeta+a");
      await page.keyboard.type(step.text ?? "");
    } else if (step.press !== undefined) {
      await page.keyboard.press(keys[step.press] ?? step.press);
    } else if (step.click !== undefined) {
      const control = named(section, step.click);
      if (step.row !== undefined) await control.locator("tbody tr").nth(step.row).locator("td").nth(step.column ?? 0).click();
      else await control.click();
    } else if (step.choose !== undefined) {
      const control = named(section, step.choose);
      const role = await control.getAttribute("role");
      if (role === "tablist") await control.locator('[role="tab"]').nth(step.index ?? 0).click();
      else if ((await control.evaluate((el) => el.tagName)) === "TABLE") await control.locator("tbody tr").nth(step.index ?? 0).click();
      else if (role === "combobox") {
        // An editable list: its drop-down opened from the field, the item clicked.
        await control.click();
        await control.press("Alt+ArrowDown");
        await section.locator(`[id="${await control.getAttribute("aria-controls")}"] [role="option"]`).nth(step.index ?? 0).click();
      } else {
        // The click that opens a list takes the focus first, as in the window.
        await control.focus();
        await control.selectOption({ index: step.index ?? 0 });
      }
    } else if (step.slide !== undefined) {
      await named(section, step.slide).evaluate((el: HTMLInputElement, value: number) => {
        el.value = String(value);
        el.dispatchEvent(new Event("input", { bubbles: true }));
        el.dispatchEvent(new Event("change", { bubbles: true }));
      }, step.value ?? 0);
    }
    // A box opened by the step is answered before the next one.
    await page.waitForTimeout(0);
    await answerMessages(page, messages, step.answer);
  }
  return messages;
}
