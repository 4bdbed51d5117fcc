// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// What the timer pages share beyond the kit.

import type { EntryField } from "../kit/entry";

// Runs handler when the focus leaves the field for somewhere outside its page
// (elsewhere on the site, another window), as a window's leave-focus
// handler runs when the focus goes to another window. A move within the page
// validates the field already, and a message box of the page is no leaving.
export function leftPage(field: EntryField, handler: () => void): void {
  field.input.addEventListener("focusout", (event) => {
    const to = event.relatedTarget as HTMLElement | null;
    const page = field.input.closest("section");
    if (to && (to.closest("dialog") || page?.contains(to))) return;
    handler();
  });
}

// A core text of CR LF ended lines as a multi-line result shows it: one line
// per row, with no empty row after the last line.
export function listText(crlfText: string): string {
  const text = crlfText.replace(/\r\n/g, "\n");
  return text.endsWith("\n") ? text.slice(0, -1) : text;
}
