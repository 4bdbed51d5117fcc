// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The site: the launcher at #/ and one page per tool at #/<slug>. The engine
// and the texts load first; the service worker keeps every file for use
// offline. The header is the launcher's menu of every page: the way home,
// the shown page's help (F1 opens it too) and the language.

import "./style.css";
import { loadEngine } from "./engine";
import { type Language, Languages, currentLanguage, loadTexts, setLanguage, tr } from "./i18n";
import { h, uniqueId } from "./kit/dom";
import { buildLauncher } from "./pages/launcher";
import { pageOf } from "./pages/index";

const AppTitle = "Talvik Brevant";
const LauncherHelp = "launcher";

// The help pages, by name and language: build.mjs lists each file,
// help/<name>.html in its program's language and help/<name>.<language>.html
// beside it.
declare const __HELP_LANGUAGES__: Record<string, Record<string, string>>;

// A page not written in the page's language is read in English, as the
// page's texts are (Kyrlo's page, written in Russian, has an English one).
function helpAddress(name: string): string {
  const files = __HELP_LANGUAGES__[name] ?? {};
  return `help/${files[currentLanguage()] ?? files.en ?? `${name}.html`}`;
}

let helpLink: HTMLAnchorElement;

function header(): HTMLElement {
  const chooser = h("select", { "data-name": "language", "aria-label": tr("brevant::web::Site", "Language") });
  for (const language of Languages) chooser.append(h("option", { value: language.code, lang: language.code }, language.name));
  chooser.value = currentLanguage();
  chooser.addEventListener("change", () => setLanguage(chooser.value as Language));
  helpLink = h("a", { class: "help", target: "_blank", rel: "noopener", "data-name": "Help", "aria-keyshortcuts": "F1" }, tr("brevant::app::LauncherWindow", "Help"));
  return h(
    "header",
    { class: "top" },
    h("a", { href: "#/", class: "home" }, h("img", { src: "brevant.png", alt: "", width: 24, height: 24 }), h("span", {}, AppTitle)),
    h("span", { class: "stretch" }),
    helpLink,
    chooser,
  );
}

// A field with no caption of its own is named by the frame it sits in, as
// the window's group box names it: "OSC(MHz)" names the oscillator field.
// (Its tooltip alone is no name for a screen reader.)
function nameFieldsByFrames(section: HTMLElement): void {
  for (const control of section.querySelectorAll<HTMLInputElement | HTMLSelectElement | HTMLTextAreaElement>("input, select, textarea")) {
    if (control.type === "hidden" || control.hasAttribute("aria-label") || control.hasAttribute("aria-labelledby")) continue;
    if (control.labels !== null && control.labels.length > 0) continue;
    const legend = control.closest("fieldset")?.querySelector(":scope > legend");
    if (!legend || legend.textContent?.trim() === "") continue;
    legend.id ||= uniqueId("frame-caption");
    control.setAttribute("aria-labelledby", legend.id);
  }
}

function show(): void {
  const main = document.querySelector("main")!;
  // "#/usart?osc=20&baud=19200": the page's slug, then what it is opened with.
  const slug = location.hash.replace(/^#\/?/, "").replace(/\?.*$/, "");
  const page = slug === "" ? undefined : pageOf(slug);
  if (page === undefined) {
    if (slug !== "") history.replaceState(null, "", "#/");
    document.title = AppTitle;
    helpLink.href = helpAddress(LauncherHelp);
    main.replaceChildren(buildLauncher());
    main.querySelector<HTMLElement>("a.tool-button")?.focus();
    return;
  }
  // The window's own title, as the desktop shows it.
  document.title = page.title();
  helpLink.href = helpAddress(page.help);
  const section = page.build();
  nameFieldsByFrames(section);
  main.replaceChildren(h("div", { class: "page-head" }, h("h1", {}, page.title())), section);
  section.querySelector<HTMLElement>("input:not([readonly]), select, button")?.focus();
}

async function start(): Promise<void> {
  await Promise.all([loadEngine(), loadTexts()]);
  document.body.prepend(header());
  window.addEventListener("hashchange", show);
  // F1 opens the help of the shown page, as in the windows.
  window.addEventListener("keydown", (event) => {
    if (event.key === "F1") {
      event.preventDefault();
      helpLink.click();
    }
  });
  show();
  document.body.dataset.ready = "true";
  // A service worker needs a secure page: HTTPS, or the loopback address.
  if ("serviceWorker" in navigator && window.isSecureContext) navigator.serviceWorker.register("./sw.js").catch(() => undefined);
}

start().catch((error: unknown) => {
  document.querySelector("main")!.textContent = String(error);
  throw error;
});
