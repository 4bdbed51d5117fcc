// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// What a page of one tool is: its form name (the window's), its slug (the
// address #/<slug>, from the tool table) and how it is built. build() gives
// the page's <section data-form=...> with its controls and start values.

export interface Page {
  form: string;
  slug: string;
  // The window's title, in the page's language.
  title(): string;
  // The help page under help/, without ".html".
  help: string;
  build(): HTMLElement;
}
