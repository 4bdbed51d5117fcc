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

// The input box: the window's title and prompt over one line of text, OK and
// Cancel. Enter is OK; Escape or Cancel answers null. The line starts with
// text, all of it selected, so that typing replaces it.
export function inputBox(title: string, prompt: string, text = ""): Promise<string | null> {
  const field = h("input", { type: "text", id: "input-box-line", autocomplete: "off", spellcheck: "false" });
  field.value = text;
  const ok = h("button", { type: "button", "data-name": "inputOK" }, "OK");
  // Qt's own caption of the button, as its input box has it.
  const cancel = h("button", { type: "button", "data-name": "inputCancel" }, tr("QPlatformTheme", "Cancel"));
  const dialog = h(
    "dialog",
    { class: "input-box", "data-name": "inputBox", "aria-labelledby": "input-box-title" },
    h("h2", { id: "input-box-title" }, title),
    h("label", { for: field.id }, prompt),
    field,
    h("div", { class: "buttons" }, ok, cancel),
  );
  ok.addEventListener("click", () => dialog.close("ok"));
  cancel.addEventListener("click", () => dialog.close(""));
  field.addEventListener("keydown", (event) => {
    if (event.key === "Enter" && !event.isComposing) {
      event.preventDefault();
      dialog.close("ok");
    }
  });
  const answered = showDialog(dialog, field);
  field.select();
  return answered.then((answer) => (answer === "ok" ? field.value : null));
}
