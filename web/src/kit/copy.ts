// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// Copying a text as the windows do: the whole text at once, and a passing note
// above the button that says how many lines went.

import { h } from "./dom";
import { trCount } from "../i18n";

export const NoteMilliseconds = 2000;

export function lineCount(text: string): number {
  if (text === "") return 0;
  const breaks = text.split("\n").length - 1;
  return breaks + (text.endsWith("\n") ? 0 : 1);
}

export function copiedNote(lines: number): string {
  return trCount("brevant::shell", "Copied %n lines", lines);
}

async function writeClipboard(text: string): Promise<void> {
  if (navigator.clipboard && window.isSecureContext) {
    await navigator.clipboard.writeText(text);
    return;
  }
  // Without a secure context the clipboard call is missing: a hidden text
  // area copied the old way.
  const area = h("textarea", { class: "offscreen", "aria-hidden": "true" });
  area.value = text;
  document.body.append(area);
  area.select();
  document.execCommand("copy");
  area.remove();
}

let hideTimer = 0;

// The note says how many lines went, in Brevant's words unless the page
// gives its own.
export async function copyText(text: string, button: HTMLElement, noteText?: string): Promise<void> {
  await writeClipboard(text);
  const page = button.closest("section") ?? document.body;
  let note = page.querySelector<HTMLElement>('[data-name="copyNote"]');
  if (!note) {
    note = h("div", { "data-name": "copyNote", class: "copy-note", role: "status" });
    page.append(note);
  }
  note.textContent = noteText ?? copiedNote(lineCount(text));
  note.hidden = false;
  const box = button.getBoundingClientRect();
  const host = page.getBoundingClientRect();
  note.style.left = `${Math.max(0, box.left - host.left)}px`;
  note.style.top = `${box.top - host.top - note.offsetHeight - 2}px`;
  if (box.top - host.top - note.offsetHeight - 2 < 0) note.style.top = `${box.bottom - host.top + 2}px`;
  window.clearTimeout(hideTimer);
  hideTimer = window.setTimeout(() => {
    if (note) note.hidden = true;
  }, NoteMilliseconds);
}
