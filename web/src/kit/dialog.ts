// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The message box: a modal dialog with the window's title, text and an OK
// button that has the focus, so Enter or Escape answers it. The focus goes
// back to where it was.

import { h, uniqueId } from "./dom";
import { tr } from "../i18n";

export type Icon = "information" | "warning" | "critical";

export function messageBox(title: string, text: string, icon: Icon = "information"): Promise<void> {
  const before = document.activeElement as HTMLElement | null;
  // Qt's own button text, in the page's language.
  const ok = h("button", { type: "button", "data-name": "messageOK", autofocus: true }, tr("QPlatformTheme", "OK"));
  const titleId = uniqueId("message-title");
  const textId = uniqueId("message-text");
  const dialog = h(
    "dialog",
    { class: `message ${icon}`, "data-name": "messageBox", role: "alertdialog", "aria-labelledby": titleId, "aria-describedby": textId },
    h("h2", { id: titleId }, title),
    h("p", { id: textId, "data-name": "messageText" }, text),
    h("div", { class: "buttons" }, ok),
  );
  document.body.append(dialog);
  return new Promise((resolve) => {
    dialog.addEventListener("close", () => {
      dialog.remove();
      before?.focus();
      resolve();
    });
    ok.addEventListener("click", () => dialog.close());
    dialog.showModal();
    ok.focus();
  });
}

// A modal dialog of the page's own making (the device list): shown, and
// removed once closed; resolves with its return value.
export function showDialog(dialog: HTMLDialogElement, focus: HTMLElement): Promise<string> {
  const before = document.activeElement as HTMLElement | null;
  document.body.append(dialog);
  return new Promise((resolve) => {
    dialog.addEventListener("close", () => {
      dialog.remove();
      before?.focus();
      resolve(dialog.returnValue);
    });
    dialog.showModal();
    focus.focus();
  });
}
