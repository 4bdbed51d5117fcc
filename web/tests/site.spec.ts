// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The site as a whole: the launcher's buttons are the tool table's, in its
// order; every page, in every language, opens with no console error, shows
// no text the windows do not have, carries the window's title, fits a phone
// and links its help; the launcher and a page work by keyboard alone, the
// device list too; a page speaks Russian and German from the texts table,
// and the language chosen is kept.

import { type Page, expect, test } from "@playwright/test";
import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import { named, openPage, watchErrors } from "./support";
import { focused, languages, launcherRows, pageScrollsSideways, pageSlugs, pagesOnSite, translated } from "./site_support";

const Phone = { width: 360, height: 740 };

async function ready(page: Page): Promise<void> {
  await expect(page.locator("body[data-ready=true]")).toBeVisible();
}

// Presses Tab until the focus is on the element named so, as a keyboard user
// gets there; fails when it never comes.
async function tabTo(page: Page, name: string, most = 80): Promise<void> {
  for (let i = 0; i < most; i++) {
    if ((await focused(page)).name === name) return;
    await page.keyboard.press("Tab");
  }
  throw new Error(`Tab never reached ${name}`);
}

test("the launcher has one button per tool, in the table's order, and every page opens from it", async ({ page }) => {
  const errors = watchErrors(page);
  await page.goto("./?lang=en#/");
  await ready(page);
  await expect(page).toHaveTitle("Talvik Brevant");
  const buttons = page.locator("nav.tool-buttons > .tool-button");
  await expect(buttons).toHaveCount(launcherRows.length + ((await named(page, "cKyrlo").count()) > 0 ? 1 : 0));
  for (const [i, row] of launcherRows.entries()) {
    await expect(buttons.nth(i)).toHaveAttribute("data-name", row.button);
    await expect(buttons.nth(i)).toHaveText(row.caption);
  }

  for (const slug of await pagesOnSite(page)) {
    await page.locator(`nav.tool-buttons a[href="#/${slug}"]`).click();
    await expect(page.locator("section[data-form]")).toBeVisible();
    await expect(page).toHaveURL(new RegExp(`#/${slug}$`));
    await page.goBack();
    await expect(page.locator("section.launcher")).toBeVisible();
  }
  // An address of no page shows the launcher.
  await page.goto("./?lang=en#/no-such-tool");
  await expect(page.locator("section.launcher")).toBeVisible();
  await expect(page).toHaveURL(/#\/$/);
  expect(await page.evaluate(() => window.brevantMissingTexts ?? [])).toEqual([]);
  expect(errors).toEqual([]);
});

// The page's splash is the picture with its lettering as outlines, so it
// needs no font; drawn at twice its size it must be the desktop program's
// splash@2x.png but for the edges' smoothing: a copy left behind when the
// picture changed, or outlines placed or drawn wrong, differ in whole areas.
test("the launcher's splash is the window's picture, drawn without fonts", async ({ page }) => {
  await page.goto("./?lang=en#/");
  await ready(page);
  const splash = named(page, "Picture1");
  await expect(splash).toHaveAttribute("alt", "Brevant — Talvik calculators");
  const source = await splash.getAttribute("src");
  expect(source).toMatch(/\.svg$/);
  const response = await page.request.get(source!);
  const markup = await response.text();
  expect(response.headers()["content-type"]).toBe("image/svg+xml");
  expect(markup).not.toMatch(/<text\b|font-family/);
  const window = `data:image/png;base64,${readFileSync(resolve("../src/shell/resources/splash@2x.png")).toString("base64")}`;
  const compared = await splash.evaluate(async (shown: HTMLImageElement, windowPicture: string) => {
    const picture = new Image();
    picture.src = windowPicture;
    await Promise.all([shown.decode(), picture.decode()]);
    const [width, height] = [picture.naturalWidth, picture.naturalHeight];
    const pixels = (image: HTMLImageElement) => {
      const canvas = document.createElement("canvas");
      [canvas.width, canvas.height] = [width, height];
      const context = canvas.getContext("2d")!;
      context.drawImage(image, 0, 0, width, height);
      return context.getImageData(0, 0, width, height).data;
    };
    const [a, b] = [pixels(shown), pixels(picture)];
    let total = 0;
    let far = 0;
    for (let i = 0; i < a.length; i += 4) {
      const difference = Math.max(Math.abs(a[i] - b[i]), Math.abs(a[i + 1] - b[i + 1]), Math.abs(a[i + 2] - b[i + 2]));
      total += difference;
      if (difference > 48) far++;
    }
    const count = width * height;
    return { natural: [shown.naturalWidth, shown.naturalHeight], size: [width, height], mean: total / count, far: far / count };
  }, window);
  expect(compared.natural).toEqual([313, 241]);
  expect(compared.size).toEqual([626, 482]);
  expect(compared.mean).toBeLessThan(1.4);
  expect(compared.far).toBeLessThan(0.0003);
});

test("the launcher in Russian and German has the window launcher's captions", async ({ page }) => {
  for (const language of ["ru", "de"]) {
    await page.goto(`./?lang=${language}#/`);
    await ready(page);
    const buttons = page.locator("nav.tool-buttons > .tool-button");
    for (const [i, row] of launcherRows.entries()) await expect(buttons.nth(i)).toHaveText(translated("brevant::app::LauncherWindow", row.caption, language));
    await expect(named(page, "Help")).toHaveText(translated("brevant::app::LauncherWindow", "Help", language));
    await expect(named(page, "language")).toHaveAttribute("aria-label", translated("brevant::web::Site", "Language", language));
  }
});

// Every page in every language, on a phone: the window's title, no text
// missing from the table, no console error, no sideways scroll of the page
// itself (a wide table scrolls in its box), and its help page there.
for (const slug of pageSlugs) {
  test(`#/${slug} in every language on a phone`, async ({ page }) => {
    test.skip(!(await pagesOnSite(page)).includes(slug), `no page ${slug} yet`);
    await page.setViewportSize(Phone);
    for (const language of languages) {
      const errors = watchErrors(page);
      const section = await openPage(page, slug, language);
      await expect(page.locator("html")).toHaveAttribute("lang", language);
      const title = (await page.locator(".page-head h1").innerText()).trim();
      expect(title, "the window's title").not.toBe("");
      await expect(page).toHaveTitle(title);
      await expect(named(page, "language")).toHaveValue(language);
      // Room for the page to lay itself out before it is measured.
      await expect(section).toBeVisible();
      const sideways = await pageScrollsSideways(page);
      expect(sideways.wide, `${language}: the page is wider than the phone (${sideways.widest})`).toBeLessThanOrEqual(sideways.window);
      expect(await page.evaluate(() => window.brevantMissingTexts ?? []), `${language}: texts missing from the table`).toEqual([]);
      expect(errors, `${language}: console errors`).toEqual([]);
      page.removeAllListeners("console");
      page.removeAllListeners("pageerror");
    }
    const help = await named(page, "Help").getAttribute("href");
    expect(help).toMatch(/^help\/[a-z0-9-]+(\.[a-z]{2})?\.html$/);
    const response = await page.request.get(help!);
    expect(response.status()).toBe(200);
    expect(await response.text()).toContain(`href="../#/${slug}"`);
  });
}

test("the launcher and a page by keyboard alone: Tab to a button, Enter opens it, Tab reaches every control, Escape closes a dialog", async ({ page }) => {
  const errors = watchErrors(page);
  const slugs = await pagesOnSite(page);
  // A page with a code bar, for its device list; the first page otherwise.
  let slug = slugs[0];
  for (const candidate of slugs) {
    await openPage(page, candidate);
    if ((await named(page, "cmdDevice").count()) > 0) {
      slug = candidate;
      break;
    }
  }
  await openPage(page, "");
  await expect(page.locator("section.launcher")).toBeVisible();
  const button = page.locator(`nav.tool-buttons a[href="#/${slug}"]`);
  const name = (await button.getAttribute("data-name"))!;
  await tabTo(page, name);
  await page.keyboard.press("Enter");
  const section = page.locator("section[data-form]:not(.launcher)");
  await expect(section).toBeVisible();
  await expect(page).toHaveURL(new RegExp(`#/${slug}$`));

  // Every control that takes the focus is reached by Tab, each shown; then
  // the focus leaves the page's controls (no trap). A group of options is
  // one stop: one of its options is reached.
  const controls = await section.evaluate((root) => {
    const stops = new Map<string, string[]>();
    for (const el of root.querySelectorAll<HTMLElement>("input, select, textarea, button, a[href], [tabindex]")) {
      if ((el as HTMLInputElement).disabled || el.tabIndex < 0 || el.getClientRects().length === 0) continue;
      const name = el.dataset.name ?? el.tagName.toLowerCase();
      const stop = el instanceof HTMLInputElement && el.type === "radio" ? `options ${el.name}` : name;
      stops.set(stop, [...(stops.get(stop) ?? []), name]);
    }
    return [...stops.entries()];
  });
  expect(controls.length).toBeGreaterThan(0);
  const reached: string[] = [];
  for (let i = 0; i < controls.length + 20; i++) {
    const now = await focused(page);
    if (now.name !== null || now.tag !== "body") {
      expect(now.visible, `${now.name ?? now.tag} is shown while it has the focus`).toBe(true);
      reached.push(now.name ?? now.tag);
    }
    await page.keyboard.press("Tab");
  }
  for (const [stop, names] of controls) expect(names.some((name) => reached.includes(name)), `Tab reaches ${stop}`).toBe(true);

  // Escape closes the device list, with a filter typed too, and the focus is
  // back on its button.
  if ((await named(section, "cmdDevice").count()) > 0) {
    await named(section, "cmdDevice").focus();
    await page.keyboard.press("Enter");
    const dialog = page.locator('dialog[data-name="fDevice"][open]');
    await expect(dialog).toBeVisible();
    await page.keyboard.type("877");
    await page.keyboard.press("Escape");
    await expect(dialog).toHaveCount(0);
    expect((await focused(page)).name).toBe("cmdDevice");
  }
  expect(errors).toEqual([]);
});

test("the device list by keyboard: Device… with Enter, a filter, the arrow keys, Enter; the device and the dialect are kept", async ({ page }) => {
  const errors = watchErrors(page);
  const withBar: string[] = [];
  for (const slug of await pagesOnSite(page)) {
    await openPage(page, slug);
    if ((await named(page, "fCode").count()) > 0) withBar.push(slug);
  }
  test.skip(withBar.length === 0, "no page with a code bar yet");
  const section = await openPage(page, withBar[0]);
  await tabTo(page, "cmdDevice");
  await page.keyboard.press("Enter");
  const dialog = page.locator('dialog[data-name="fDevice"][open]');
  await expect(dialog).toBeVisible();
  expect((await focused(page)).name).toBe("tDeviceFilter");
  await page.keyboard.type("877");
  const list = named(dialog, "lstDevices");
  const names = await list.locator("option").allTextContents();
  expect(names.length).toBeGreaterThan(1);
  for (const device of names) expect(device).toContain("877");
  await page.keyboard.press("ArrowDown");
  await expect(list).toHaveValue(names[1]);
  await page.keyboard.press("Enter");
  await expect(dialog).toHaveCount(0);
  await expect(named(section, "lblDevice")).toHaveText(names[1]);

  // The dialect by keyboard too: the list takes the arrow keys.
  await tabTo(page, "cboDialect");
  await page.keyboard.press("ArrowDown");
  const dialect = named(section, "cboDialect");
  await expect(dialect).toHaveValue("asm");

  await page.reload();
  await ready(page);
  await expect(named(page, "lblDevice")).toHaveText(names[1]);
  await expect(named(page, "cboDialect")).toHaveValue("asm");
  // Kept for every page with a code bar.
  for (const slug of withBar) {
    await page.goto(`./?lang=en#/${slug}`);
    await ready(page);
    await expect(named(page, "lblDevice")).toHaveText(names[1]);
    await expect(named(page, "cboDialect")).toHaveValue("asm");
  }
  expect(errors).toEqual([]);
});

// The names brevant-calc gives for a device it does not know, as pinned.
function pinnedNearest(): { name: string; nearest: string[] } {
  const message = readFileSync(resolve("../tests/cli/expected/bad-device.err"), "utf8");
  const found = /no device '([^']*)'; nearest: (.*) \(brevant-calc devices/.exec(message);
  if (!found) throw new Error(`no nearest names in ${message}`);
  return { name: found[1], nearest: found[2].split(", ") };
}

test("the device list with no match: a line says so, the nearest names are brevant-calc's and can be taken; a match brings the list back", async ({ page }) => {
  const errors = watchErrors(page);
  const { name, nearest } = pinnedNearest();
  let withBar = "";
  for (const slug of await pagesOnSite(page)) {
    await openPage(page, slug);
    if ((await named(page, "cmdDevice").count()) > 0) {
      withBar = slug;
      break;
    }
  }
  test.skip(withBar === "", "no page with a code bar yet");
  const Context = "brevant::codebar::DeviceDialog";
  const Source = "No device matches “%1”; nearest: %2";
  for (const language of ["en", "ru"] as const) {
    await page.goto(`./?lang=${language}#/${withBar}`);
    await ready(page);
    await named(page, "cmdDevice").click();
    const dialog = page.locator('dialog[data-name="fDevice"][open]');
    const line = named(dialog, "lblDeviceNoMatch");
    const list = named(dialog, "lstDevices");
    await expect(line).toBeHidden();
    await page.keyboard.type(name);
    await expect(line).toHaveText(translated(Context, Source, language).replace("%1", name).replace("%2", nearest.join(", ")));
    expect(await list.locator("option").allTextContents()).toEqual(nearest);
    await expect(list.locator("option.nearest")).toHaveCount(nearest.length);
    await expect(list).toHaveValue(nearest[0]);
    await expect(named(dialog, "cmdDeviceOK")).toBeEnabled();
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("Enter");
    await expect(dialog).toHaveCount(0);
    await expect(named(page, "lblDevice")).toHaveText(nearest[1]);
  }

  await named(page, "cmdDevice").click();
  const dialog = page.locator('dialog[data-name="fDevice"][open]');
  const list = named(dialog, "lstDevices");
  await page.keyboard.type(name);
  await expect(list.locator("option.nearest")).toHaveCount(nearest.length);
  for (let i = 0; i < 3; i++) await page.keyboard.press("Backspace");
  const kept = name.slice(0, -3).toUpperCase();
  await expect(named(dialog, "lblDeviceNoMatch")).toBeHidden();
  await expect(list.locator("option.nearest")).toHaveCount(0);
  const names = await list.locator("option").allTextContents();
  expect(names.length).toBeGreaterThan(nearest.length);
  for (const device of names) expect(device.toUpperCase()).toContain(kept);
  // The first Backspace gave a match: its first name took the nearest name's
  // place, and stays marked while it matches.
  const first = names.find((device) => device.toUpperCase().includes(name.slice(0, -1).toUpperCase()));
  expect(first).toBeDefined();
  await expect(list).toHaveValue(first!);
  expect(errors).toEqual([]);
});

test("the help: the page's Help link and F1 open its help, which reads on a phone and leads back to the page", async ({ page, context }) => {
  const slugs = await pagesOnSite(page);
  const slug = slugs[0];
  await openPage(page, slug);
  const href = (await named(page, "Help").getAttribute("href"))!;
  const [byLink] = await Promise.all([context.waitForEvent("page"), named(page, "Help").click()]);
  await byLink.waitForLoadState();
  expect(new URL(byLink.url()).pathname).toBe(`/${href}`);
  for (const meta of ['meta[name="viewport"]', 'meta[name="color-scheme"]', 'link[href="help.css"]'])
    await expect(byLink.locator(meta)).toHaveCount(1);
  await expect(byLink.locator("html")).toHaveAttribute("lang", "en");
  await byLink.close();

  const [byKey] = await Promise.all([context.waitForEvent("page"), page.keyboard.press("F1")]);
  await byKey.waitForLoadState();
  expect(new URL(byKey.url()).pathname).toBe(`/${href}`);
  await byKey.setViewportSize(Phone);
  expect((await pageScrollsSideways(byKey)).wide).toBeLessThanOrEqual(Phone.width);
  await byKey.locator('[data-name="helpBack"]').click();
  await expect(byKey.locator("section[data-form]")).toBeVisible();
  expect(new URL(byKey.url()).hash).toBe(`#/${slug}`);
  await byKey.close();

  // The launcher's F1 opens the launcher's help.
  await openPage(page, "");
  const [launcherHelp] = await Promise.all([context.waitForEvent("page"), page.keyboard.press("F1")]);
  await launcherHelp.waitForLoadState();
  expect(new URL(launcherHelp.url()).pathname).toBe("/help/launcher.html");
  await launcherHelp.close();

  // Kyrlo's help is its program's, in Russian, whether its page has come yet or not.
  await page.goto("./help/kyrlo.html");
  await expect(page.locator("html")).toHaveAttribute("lang", "ru");
  await expect(page.locator('[data-name="helpBack"]')).toHaveAttribute("href", "../#/kyrlo");
});

// A Russian or German reader gets the help written in that language, from
// the launcher and from a page, and its links lead on in the same language.
test("the help in Russian and German: the language's page, whose links stay in it", async ({ page }) => {
  const slug = (await pagesOnSite(page)).find((name) => name === "timer");
  for (const language of ["ru", "de"]) {
    await page.goto(`./?lang=${language}#/`);
    await ready(page);
    const launcherHelp = (await named(page, "Help").getAttribute("href"))!;
    expect(launcherHelp).toBe(`help/launcher.${language}.html`);
    if (slug) {
      await openPage(page, slug, language);
      expect(await named(page, "Help").getAttribute("href")).toBe(`help/${slug}.${language}.html`);
    }
    await page.goto(launcherHelp);
    await expect(page.locator("html")).toHaveAttribute("lang", language);
    await expect(page).toHaveTitle(/Talvik Brevant — (справка|Hilfe)/);
    await page.locator("main a", { hasText: translated("brevant::app::LauncherWindow", "Timer calc", language) }).click();
    expect(new URL(page.url()).pathname).toBe(`/help/timer.${language}.html`);
    await expect(page.locator("html")).toHaveAttribute("lang", language);
    await page.locator('main a[href^="code-bar."]').first().click();
    expect(new URL(page.url()).pathname).toBe(`/help/code-bar.${language}.html`);
    await expect(page.locator("h1")).toBeVisible();
  }
});

// The same reasons in Russian and German, as the windows word them: the
// engine gives an id with arguments, the page its text in its language.
const reasonsTranslated = [
  { slug: "usart", device: "PIC12F675", language: "ru", reason: "У PIC12F675 нет USART" },
  { slug: "pwm", device: "PIC12F675", language: "de", reason: "CCP1-PWM ist auf PIC12F675 nicht vorhanden" },
  { slug: "ad", device: "PIC16F628A", language: "ru", reason: "У PIC16F628A нет АЦП с битами тактирования ADCS" },
  { slug: "comparator", device: "PIC16F1827", language: "de", reason: "PIC16F1827: DAC hat keinen unteren Bereich mit 16 Stufen" },
] as const;

test("a reason under the code bar in Russian and German", async ({ page }) => {
  const errors = watchErrors(page);
  for (const { slug, device, language, reason } of reasonsTranslated) {
    await openPage(page, slug, language);
    await page.evaluate((name) => localStorage.setItem("brevant.device", name), device);
    await page.reload();
    await ready(page);
    await expect(named(page, "lblCodeStatus"), slug).toHaveText(reason);
    await page.evaluate(() => localStorage.removeItem("brevant.device"));
  }
  expect(errors).toEqual([]);
});

test("a page in Russian: its title, captions and message box from the texts table; the chooser's German is kept", async ({ page }) => {
  const errors = watchErrors(page);
  const ad = "brevant::adc::AdWindow";
  const section = await openPage(page, "ad", "ru");
  await expect(page).toHaveTitle(translated(ad, "A/D Calc", "ru"));
  await expect(section.locator("legend", { hasText: translated(ad, "Results", "ru") })).toBeVisible();
  await expect(section.locator("legend", { hasText: translated(ad, "OSC(MHz)", "ru") })).toBeVisible();
  await expect(named(section, "cmdDevice")).toHaveText(translated("brevant::codebar::CodeBar", "Device…", "ru"));

  const field = named(section, "tOSC");
  await field.click();
  await field.press("ControlOrMeta+a");
  await page.keyboard.type("100");
  await page.keyboard.press("Enter");
  const box = page.locator('dialog[data-name="messageBox"][open]');
  await expect(box.locator("h2")).toHaveText(translated("brevant::shell", "Oscillator speed to high", "ru"));
  await expect(named(box, "messageText")).toHaveText(translated("brevant::shell", "As now maximum allowed is %1 MHz", "ru").replace("%1", "64"));
  await expect(named(box, "messageOK")).toBeFocused();
  await page.keyboard.press("Enter");
  await expect(box).toHaveCount(0);
  await expect(field).toHaveValue("64");

  // The chooser: German, and the address without ?lang keeps it.
  const chooser = named(page, "language");
  await expect(chooser).toHaveValue("ru");
  await expect(chooser.locator('option[value="de"]')).toHaveText("Deutsch");
  await chooser.selectOption("de");
  await expect(page.locator("html")).toHaveAttribute("lang", "de");
  await expect(page).toHaveTitle(translated(ad, "A/D Calc", "de"));
  expect(new URL(page.url()).search).toBe("");
  await page.goto("./#/ad");
  await ready(page);
  await expect(page).toHaveTitle(translated(ad, "A/D Calc", "de"));
  await expect(page.locator("section[data-form] legend", { hasText: translated(ad, "Results", "de") })).toBeVisible();
  expect(await page.evaluate(() => window.brevantMissingTexts ?? [])).toEqual([]);
  expect(errors).toEqual([]);
});

// A part without the module a page's code needs: no code on any page, the
// reason under the bar and Copy code disabled; Generic PIC gives code again.
const withoutModule = [
  { slug: "usart", device: "PIC12F675", reason: "PIC12F675 has no USART" },
  { slug: "pwm", device: "PIC12F675", reason: "PIC12F675 has no CCP1 PWM" },
  { slug: "period-timer", device: "PIC12F675", reason: "PIC12F675 has no Timer2" },
  { slug: "ad", device: "PIC16F628A", reason: "PIC16F628A has no A/D converter with ADCS clock bits" },
];

test("a part without the module: the reason under the code bar and Copy code disabled, on every page", async ({ page }) => {
  const errors = watchErrors(page);
  for (const { slug, device, reason } of withoutModule) {
    await openPage(page, slug);
    await page.evaluate((name) => localStorage.setItem("brevant.device", name), device);
    await page.reload();
    await ready(page);
    await expect(named(page, "lblDevice"), slug).toHaveText(device);
    await expect(named(page, "lblCodeStatus"), slug).toHaveText(reason);
    await expect(named(page, "cmdCopyCode"), slug).toBeDisabled();
    await page.evaluate(() => localStorage.removeItem("brevant.device"));
    await page.reload();
    await ready(page);
    await expect(named(page, "lblCodeStatus"), slug).toHaveText("");
    await expect(named(page, "cmdCopyCode"), slug).toBeEnabled();
  }
  expect(errors).toEqual([]);
});

// A result's unit in the page's language, its number as in English: the same
// texts the windows show (tests/app/translations_test.cpp), each page as it opens.
const unitCases: [string, string, string, string][] = [
  ["timer", "en", "tResults", "263.0 uSec"],
  ["timer", "ru", "tResults", "263.0 мкс"],
  ["timer", "de", "tFreq", "3.802 kHz"],
  ["pwm", "ru", "tResolution", "10 бит\n8 бит"],
  ["pwm", "de", "tCalc", " 1.0 kHz\n 0.992 kHz"],
  ["comparator", "ru", "tLabelLowRange", "0.000 - 3.125 В"],
];
for (const [slug, language, name, shown] of unitCases)
  test(`${slug} in ${language}: ${name} writes its unit in the page's language`, async ({ page }) => {
    const section = await openPage(page, slug, language);
    const control = named(section, name);
    const tag = await control.evaluate((e) => e.tagName);
    if (tag === "INPUT" || tag === "TEXTAREA") await expect(control).toHaveValue(shown);
    else expect(await control.innerText()).toBe(shown);
  });
