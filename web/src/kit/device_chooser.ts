// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The device list of the code bar: a filter field, the list of the table's
// devices that match it (the engine's device look-up), OK and Cancel. The
// arrow keys in the filter move through the list; Enter takes the marked one.
// A filter that matches no name gets a line that says so, and the list offers
// the engine's nearest names instead (in italics, the closest marked).

import { button, h, uniqueId } from "./dom";
import { showDialog } from "./dialog";
import { engineCall, respond } from "../engine";
import { context, plain, tr } from "../i18n";

const t = context("brevant::codebar::DeviceDialog");

function deviceNames(filter: string): string[] {
  const response = respond(filter.trim() === "" ? { tool: "devices" } : { tool: "devices", pattern: filter.trim() });
  return ((response.result ?? []) as { name: string }[]).map((d) => d.name);
}

function nearestNames(filter: string): string[] {
  return engineCall<string[]>("nearestDevices", filter);
}

export function chooseDevice(current: string): Promise<string | null> {
  const filterId = uniqueId("tDeviceFilter");
  const filter = h("input", { type: "search", id: filterId, "data-name": "tDeviceFilter", autocomplete: "off", spellcheck: "false" });
  const noMatch = h("p", { class: "no-match", "data-name": "lblDeviceNoMatch", "aria-live": "polite", hidden: true });
  const list = h("select", { "data-name": "lstDevices", size: 14, "aria-label": t("Devices") });
  const ok = button("cmdDeviceOK", tr("QPlatformTheme", "OK"), () => dialog.close("ok"));
  const cancel = button("cmdDeviceCancel", tr("QPlatformTheme", "Cancel"), () => dialog.close(""));
  const dialog = h(
    "dialog",
    { class: "device-chooser", "data-name": "fDevice", "aria-labelledby": "device-title" },
    h("h2", { id: "device-title" }, t("Device")),
    h("div", { class: "labelled" }, h("label", { for: filterId }, plain(t("&Filter:"))), filter),
    noMatch,
    list,
    h("div", { class: "buttons" }, ok, cancel),
  );

  let nearestShown = false;
  const show = () => {
    // A nearest name marked is not kept: the first match takes its place.
    const marked = nearestShown ? "" : list.value || current;
    const wanted = filter.value.trim();
    let names = deviceNames(filter.value);
    nearestShown = names.length === 0 && wanted !== "";
    if (nearestShown) {
      names = nearestNames(wanted);
      noMatch.textContent = t("No device matches “%1”; nearest: %2", wanted, names.join(", "));
    }
    noMatch.hidden = !nearestShown;
    list.replaceChildren(
      ...names.map((name) => h("option", nearestShown ? { value: name, class: "nearest" } : { value: name }, name)),
    );
    // The closest of the nearest names is marked, whatever was before.
    const kept = nearestShown ? 0 : names.indexOf(marked);
    list.selectedIndex = kept >= 0 ? kept : names.length > 0 ? 0 : -1;
    ok.disabled = list.selectedIndex < 0;
    list.options[list.selectedIndex]?.scrollIntoView({ block: "nearest" });
  };
  filter.addEventListener("input", show);
  filter.addEventListener("keydown", (event) => {
    if (["ArrowDown", "ArrowUp", "PageDown", "PageUp"].includes(event.key)) {
      event.preventDefault();
      list.focus();
      const step = event.key === "ArrowDown" ? 1 : event.key === "ArrowUp" ? -1 : event.key === "PageDown" ? 10 : -10;
      list.selectedIndex = Math.min(Math.max(list.selectedIndex + step, 0), list.options.length - 1);
    } else if (event.key === "Enter") {
      event.preventDefault();
      if (!ok.disabled) dialog.close("ok");
    } else if (event.key === "Escape") {
      // Escape closes the list at once, as the window's dialog does; a search
      // field would only empty itself first.
      event.preventDefault();
      dialog.close("");
    }
  });
  list.addEventListener("keydown", (event) => {
    if (event.key === "Enter") {
      event.preventDefault();
      if (!ok.disabled) dialog.close("ok");
    }
  });
  list.addEventListener("dblclick", () => {
    if (!ok.disabled) dialog.close("ok");
  });
  list.addEventListener("change", () => (ok.disabled = list.selectedIndex < 0));
  show();
  return showDialog(dialog, filter).then((answer) => (answer === "ok" && list.value ? list.value : null));
}
