// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// Every page the site has, by slug. The launcher shows the tool table's rows
// in its order; a row whose page is here opens it.

import type { Page } from "./page";
import { timerPage } from "./timer";
import { timerHelperPage } from "./timer_helper";
import { adcPage } from "./adc";
import { periodPage } from "./period";

export const pages: Page[] = [timerPage, timerHelperPage, adcPage, periodPage];

export function pageOf(slug: string): Page | undefined {
  return pages.find((p) => p.slug === slug);
}
