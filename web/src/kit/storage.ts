// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// What a page keeps between visits (the device, the dialect, Kyrlo's ROM, the
// last character set), in the browser's storage. Storage may be switched off
// or full: then nothing is kept and the page works on.

export function stored(key: string): string | null {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

export function store(key: string, value: string): void {
  try {
    localStorage.setItem(key, value);
  } catch {
    // Not kept beyond this visit.
  }
}
