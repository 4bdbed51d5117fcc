// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// Every page the site has, by slug. The launcher shows the tool table's rows
// in its order; a row whose page is here opens it.

import type { Page } from "./page";
import { adcPage } from "./adc";
import { eusartPage } from "./eusart";
import { serinSerout2Page } from "./serin_serout2";
import { usartPage } from "./usart";

export const pages: Page[] = [usartPage, eusartPage, serinSerout2Page, adcPage];

export function pageOf(slug: string): Page | undefined {
  return pages.find((p) => p.slug === slug);
}
