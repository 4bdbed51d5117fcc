// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The site: the launcher at #/ and one page per tool at #/<slug>. The engine
// and the texts load first; the service worker keeps every file for use
// offline.

import "./style.css";
import { loadEngine } from "./engine";
import { Languages, currentLanguage, loadTexts, setLanguage, tr } from "./i18n";
import { h } from "./kit/dom";
import { buildLauncher } from "./pages/launcher";
import { pageOf } from "./pages/index";

const AppTitle = "Talvik Brevant";

function header(): HTMLElement {
  const chooser = h("select", { "data-name": "language", "aria-label": "Language / Язык / Sprache" });
  for (const language of Languages) chooser.append(h("option", { value: language.code }, language.name));
  chooser.value = currentLanguage();
  chooser.addEventListener("change", () => setLanguage(chooser.value as (typeof Languages)[number]["code"]));
  return h("header", { class: "top" }, h("a", { href: "#/", class: "home" }, AppTitle), h("span", { class: "stretch" }), chooser);
}

function show(): void {
  const main = document.querySelector("main")!;
  // "#/usart?osc=20&baud=19200": the page's slug, then what it is opened with.
  const slug = location.hash.replace(/^#\/?/, "").replace(/\?.*$/, "");
  const page = slug === "" ? undefined : pageOf(slug);
  if (page === undefined) {
    if (slug !== "") history.replaceState(null, "", "#/");
    document.title = AppTitle;
    main.replaceChildren(buildLauncher());
    main.querySelector<HTMLElement>(".tool-button")?.focus();
    return;
  }
  document.title = `${page.title()} — ${AppTitle}`;
  const section = page.build();
  const help = h("a", { class: "help", href: `help/${page.help}.html`, target: "_blank", rel: "noopener", "data-name": "Help" }, tr("brevant::app::LauncherWindow", "Help"));
  main.replaceChildren(h("div", { class: "page-head" }, h("h1", {}, page.title()), help), section);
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
      document.querySelector<HTMLAnchorElement>("a.help")?.click();
    }
  });
  show();
  document.body.dataset.ready = "true";
  if ("serviceWorker" in navigator && (location.protocol === "https:" || location.hostname === "127.0.0.1" || location.hostname === "localhost"))
    navigator.serviceWorker.register("./sw.js").catch(() => undefined);
}

start().catch((error: unknown) => {
  document.querySelector("main")!.textContent = String(error);
  throw error;
});
