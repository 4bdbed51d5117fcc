// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// Every page the site has, by slug. The launcher shows the tool table's rows
// in its order; a row whose page is here opens it.

import type { Page } from "./page";
import { adcPage } from "./adc";
import { lcdcharPage } from "./lcdchar";

export const pages: Page[] = [adcPage, lcdcharPage];

export function pageOf(slug: string): Page | undefined {
  return pages.find((p) => p.slug === slug);
}
