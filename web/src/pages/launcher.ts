// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The launcher: one button per tool, with the window launcher's captions in
// its order (the tool table's), and Kyrlo's. A tool whose page is still to
// come shows its button dimmed.

import { h } from "../kit/dom";
import { tools } from "../engine";
import { tr, trKyrlo } from "../i18n";
import { pageOf } from "./index";

export function buildLauncher(): HTMLElement {
  const buttons: HTMLElement[] = [];
  for (const row of tools()) {
    if (!row.window) continue;
    const page = pageOf(row.slug);
    const caption = tr("brevant::app::LauncherWindow", row.caption);
    buttons.push(
      page
        ? h("a", { class: "tool-button", href: `#/${row.slug}`, "data-name": row.button }, caption)
        : h("span", { class: "tool-button", "aria-disabled": "true", "data-name": row.button }, caption),
    );
  }
  const kyrlo = pageOf("kyrlo");
  if (kyrlo) buttons.push(h("a", { class: "tool-button kyrlo", href: "#/kyrlo", "data-name": "cKyrlo" }, trKyrlo("kyrlo::KyrloWindow", "Kyrlo")));
  // The splash beside the column of buttons, as the window has them; on a
  // narrow screen the buttons come first.
  return h(
    "section",
    { class: "launcher", "data-form": "fMain" },
    h("nav", { class: "tool-buttons", "aria-label": "Talvik Brevant" }, ...buttons),
    h("img", { class: "splash", "data-name": "Picture1", src: "splash-outlined.svg", alt: "Brevant — Talvik calculators", width: 313, height: 241 }),
  );
}
