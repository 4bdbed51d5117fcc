// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The pages' texts: the windows' own, by their translation context and source
// text, from texts.json (made from the translation files at build time).
// Brevant's sources are English, Kyrlo's Russian.

export type Language = "en" | "ru" | "de";
export const Languages: { code: Language; name: string }[] = [
  { code: "en", name: "English" },
  { code: "ru", name: "Русский" },
  { code: "de", name: "Deutsch" },
];

// A text with a count (Qt's %n) has its plural forms in a list.
type Text = string | string[];
type Table = Record<string, Record<string, Partial<Record<Language, Text>>>>;

let brevant: Table = {};
let kyrlo: Table = {};
// The English text of each message id the engine gives (src/shell/messages.cpp),
// and the arguments of messages that are words to translate (module names).
let messageTexts: Record<string, { context: string; text: string }> = {};
let messageWords: string[] = [];
let language: Language = "en";

// Every text asked for that the table lacks, "context | source": a page that
// shows a text of its own making is a fault the tests look for.
const missing = new Set<string>();
declare global {
  interface Window {
    brevantMissingTexts?: string[];
  }
}

const StoredLanguage = "brevant.language";

export async function loadTexts(): Promise<void> {
  const response = await fetch(new URL("./texts.json", import.meta.url));
  const table = (await response.json()) as {
    brevant: Table;
    kyrlo: Table;
    messages: typeof messageTexts;
    words: string[];
  };
  brevant = table.brevant;
  kyrlo = table.kyrlo;
  messageTexts = table.messages;
  messageWords = table.words;
  language = chosenLanguage();
  document.documentElement.lang = language;
}

function chosenLanguage(): Language {
  const known = (code: string | null | undefined): Language | null => {
    const short = (code ?? "").slice(0, 2).toLowerCase();
    return Languages.some((l) => l.code === short) ? (short as Language) : null;
  };
  // A language asked for in the address (?lang=ru) is kept as a choice.
  const asked = known(new URLSearchParams(location.search).get("lang"));
  if (asked) {
    store(asked);
    return asked;
  }
  try {
    const stored = known(localStorage.getItem(StoredLanguage));
    if (stored) return stored;
  } catch {
    // Storage may be switched off; the browser's language then decides.
  }
  for (const code of navigator.languages ?? [navigator.language]) {
    const found = known(code);
    if (found) return found;
  }
  return "en";
}

export function currentLanguage(): Language {
  return language;
}

function store(code: Language): void {
  try {
    localStorage.setItem(StoredLanguage, code);
  } catch {
    // Not kept: the page still changes.
  }
}

// The language chooser: the choice is kept, and the page shown again in it.
export function setLanguage(code: Language): void {
  store(code);
  const url = new URL(location.href);
  url.searchParams.delete("lang");
  location.replace(url.href);
}

// Qt's arg(): %1, %2 ... replaced by the arguments.
export function fill(text: string, args: readonly (string | number)[]): string {
  return text.replace(/%([1-9])/g, (whole, n: string) => {
    const arg = args[Number(n) - 1];
    return arg === undefined ? whole : String(arg);
  });
}

function lookUp(table: Table, context: string, source: string): Partial<Record<Language, Text>> | undefined {
  const entry = table[context]?.[source];
  if (entry === undefined) {
    missing.add(`${context} | ${source}`);
    window.brevantMissingTexts = [...missing];
  }
  return entry;
}

// A window's text of Brevant in the page's language.
export function tr(context: string, source: string, ...args: (string | number)[]): string {
  const entry = lookUp(brevant, context, source);
  const text = language !== "en" ? entry?.[language] : undefined;
  return fill((typeof text === "string" && text) || source, args);
}

// Which of Qt's plural forms a count takes: English and German have one (1)
// and other; Russian one (1, 21, 101 ...), few (2-4, 22-24 ...) and many.
export function pluralForm(code: Language, count: number): number {
  const n = Math.abs(count);
  if (code !== "ru") return n === 1 ? 0 : 1;
  if (n % 10 === 1 && n % 100 !== 11) return 0;
  if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14)) return 1;
  return 2;
}

// A window's text of Brevant with a count, Qt's tr() with %n: the plural
// form of the page's language (English's from its own file), %n the count
// and %1, %2 ... the other arguments.
export function trCount(context: string, source: string, count: number, ...args: (string | number)[]): string {
  const entry = lookUp(brevant, context, source);
  const forms = entry?.[language];
  const text = Array.isArray(forms) ? (forms[pluralForm(language, count)] ?? forms[0]) : source;
  return fill(text.replace(/%n/g, String(count)), args);
}

// A message the engine gives as an id with arguments (a code builder's
// reason, the clock note) in the page's language, as the windows show it;
// english, the engine's own text, for an id the table lacks.
export function message(id: string, args: readonly string[], english: string): string {
  const known = messageTexts[id];
  if (known === undefined) return english;
  const shown = args.map((arg) => (messageWords.includes(arg) ? tr(known.context, arg) : arg));
  return tr(known.context, known.text, ...shown);
}

// A text of Kyrlo (Russian sources, English translations). Kyrlo speaks
// Russian and English; German readers get its English.
export function trKyrlo(context: string, source: string, ...args: (string | number)[]): string {
  const entry = lookUp(kyrlo, context, source);
  const text = language !== "ru" ? entry?.en : undefined;
  return fill((typeof text === "string" && text) || source, args);
}

// A text of Kyrlo with a count, Qt's tr() with %n: the plural form of the
// language Kyrlo shows (Russian's from its own file, English's from the
// translation), %n the count and %1, %2 ... the other arguments.
export function trKyrloCount(context: string, source: string, count: number, ...args: (string | number)[]): string {
  const entry = lookUp(kyrlo, context, source);
  const shown: Language = language === "ru" ? "ru" : "en";
  const forms = entry?.[shown];
  const text = Array.isArray(forms) ? (forms[pluralForm(shown, count)] ?? forms[0]) : source;
  return fill(text.replace(/%n/g, String(count)), args);
}

// A result with a unit as the engine gives it: the number as the core wrote
// it, the unit as its English word (context "Units", as the window has it).
export interface Quantity {
  number: string;
  unit: string;
}

// "263.0 мкс": the number, a blank and the unit in the page's language;
// empty for an empty number, as the window shows it.
export function quantityText(quantity: Quantity | undefined): string {
  return quantity?.number ? `${quantity.number} ${tr("Units", quantity.unit)}` : "";
}

// A list of quantities, one a line, as the window's list shows it.
export function quantityLines(list: readonly Quantity[] | undefined): string {
  return (list ?? []).map(quantityText).join("\n");
}

// A caption without its keyboard mark: "&File" is "File".
export function plain(caption: string): string {
  return caption.replace(/&(.)/g, "$1");
}

// A translator of one context, as a window's tr().
export function context(name: string): (source: string, ...args: (string | number)[]) => string {
  return (source, ...args) => tr(name, source, ...args);
}
