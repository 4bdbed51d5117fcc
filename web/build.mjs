// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// Builds the site: one folder of static files that any web server can host.
//
//   node build.mjs --engine DIR --out DIR
//
// DIR of --engine holds engine.js and engine.wasm (the Emscripten build's
// web/ folder). Into --out go index.html, app.js (the pages, bundled), the
// style sheet, the engine, texts.json (every caption in every language, from
// the translation files), app.css (the style sheets the pages import),
// tools.json (the tool table, for the tests and for
// hosts that want it), the help pages and the service worker with the list of
// every file it keeps for use offline.

import { createHash } from "node:crypto";
import { cpSync, mkdirSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from "node:fs";
import { dirname, join, relative, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";
import * as esbuild from "esbuild";

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, "..");
const { values: args } = parseArgs({
  options: { engine: { type: "string" }, out: { type: "string" }, dev: { type: "boolean", default: false } },
});
if (!args.engine || !args.out) {
  console.error("usage: node build.mjs --engine DIR --out DIR");
  process.exit(2);
}
const out = resolve(args.out);
rmSync(out, { recursive: true, force: true });
mkdirSync(join(out, "help"), { recursive: true });

// --- texts.json: the windows' texts in every language -----------------------
// A translation file is Qt's XML: contexts of messages, each a source and its
// translation. Brevant's sources are English (ru and de translate them);
// Kyrlo's are Russian and its English is the translation.

const entities = { amp: "&", lt: "<", gt: ">", quot: '"', apos: "'" };
const unescape = (text) =>
  text.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|[a-z]+);/g, (whole, name) => {
    if (name.startsWith("#x")) return String.fromCodePoint(parseInt(name.slice(2), 16));
    if (name.startsWith("#")) return String.fromCodePoint(parseInt(name.slice(1), 10));
    return entities[name] ?? whole;
  });

function readTranslations(file) {
  const xml = readFileSync(file, "utf8");
  const contexts = {};
  for (const context of xml.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
    const name = unescape(/<name>([\s\S]*?)<\/name>/.exec(context[1])[1]);
    const messages = (contexts[name] ??= {});
    for (const message of context[1].matchAll(/<message[^>]*>([\s\S]*?)<\/message>/g)) {
      const source = /<source>([\s\S]*?)<\/source>/.exec(message[1]);
      const translation = /<translation([^>]*)>([\s\S]*?)<\/translation>|<translation([^>]*)\/>/.exec(message[1]);
      if (!source) continue;
      const attributes = translation ? (translation[1] ?? translation[3] ?? "") : "";
      // An obsolete or unfinished text is shown in the source language.
      const kept = translation && translation[2] !== undefined && !/type="(obsolete|vanished|unfinished)"/.test(attributes);
      // A text with a count (%n) has a translation for each plural form.
      const forms = kept ? [...translation[2].matchAll(/<numerusform>([\s\S]*?)<\/numerusform>/g)].map((form) => unescape(form[1])) : [];
      messages[unescape(source[1])] = kept ? (forms.length > 0 ? forms : unescape(translation[2])) : null;
    }
  }
  return contexts;
}

function merge(table, language, contexts) {
  for (const [context, messages] of Object.entries(contexts)) {
    const target = (table[context] ??= {});
    for (const [source, translation] of Object.entries(messages)) {
      const entry = (target[source] ??= {});
      if (translation !== null) entry[language] = translation;
    }
  }
}

const brevant = {};
merge(brevant, "ru", readTranslations(join(root, "translations/brevant_ru.ts")));
merge(brevant, "de", readTranslations(join(root, "translations/brevant_de.ts")));
// English has its own file for the plural forms of the texts with a count.
merge(brevant, "en", readTranslations(join(root, "translations/brevant_en.ts")));
const kyrlo = {};
merge(kyrlo, "en", readTranslations(join(root, "translations/kyrlo_en.ts")));
// Russian, the sources' language, has its own file for the plural forms.
merge(kyrlo, "ru", readTranslations(join(root, "translations/kyrlo_ru.ts")));
// What only a page says (the language chooser, the page's own notes), and
// the texts of Qt's own buttons (OK, Cancel) as Qt's translations have them,
// in the same form.
const own = JSON.parse(readFileSync(join(here, "texts.json"), "utf8"));
for (const [context, messages] of Object.entries(own))
  for (const [source, translations] of Object.entries(messages)) (brevant[context] ??= {})[source] = translations;
// The messages the engine gives as an id with arguments (a code builder's
// reason, the clock note): the English text of each id, as the windows' table
// in src/shell/messages.cpp has it, one entry a line.
const messages = {};
const messageTable = readFileSync(join(root, "src/shell/messages.cpp"), "utf8");
for (const entry of messageTable.matchAll(/\{"([a-z0-9-]+)", QT_TRANSLATE_NOOP\("([^"]+)", "((?:[^"\\]|\\.)*)"\)\}/g))
  messages[entry[1]] = { context: entry[2], text: JSON.parse(`"${entry[3]}"`) };
const words = [...messageTable.matchAll(/^\s+QT_TRANSLATE_NOOP\("[^"]+", "((?:[^"\\]|\\.)*)"\),$/gm)].map((w) => JSON.parse(`"${w[1]}"`));
if (Object.keys(messages).length === 0 || words.length === 0) throw new Error("src/shell/messages.cpp: no message table read");
writeFileSync(join(out, "texts.json"), JSON.stringify({ brevant, kyrlo, messages, words }));

// --- the engine, its tool table, the pages ----------------------------------

for (const file of ["engine.js", "engine.wasm"]) cpSync(join(args.engine, file), join(out, file));
const { default: createEngine } = await import(join(out, "engine.js"));
const engine = await createEngine({ wasmBinary: readFileSync(join(out, "engine.wasm")) });
writeFileSync(join(out, "tools.json"), engine.tools());

// --- the help pages of the windows, under help/<name>.html ---------------
// A window's help is written in its program's language (Brevant's English,
// Kyrlo's Russian); a translation of one sits beside it as
// <name>.<language>.html. Each page is made to read well in a browser: the
// screen's width, the system's light or dark colours, the help's own style
// sheet, its language, and a link back to the page it helps with.

const helpFolders = [
  { folder: join(root, "src/shell/resources/help"), language: "en" },
  { folder: join(root, "src/period/help"), language: "en" },
  { folder: join(root, "src/cyrillic/help"), language: "ru" },
];
const pageSlugs = new Set([...JSON.parse(engine.tools()).map((row) => row.slug).filter((slug) => slug !== ""), "kyrlo"]);
const helpLanguages = {};

function helpPage(html, name, language) {
  const heading = /<h1>([\s\S]*?)<\/h1>/.exec(html);
  const back = pageSlugs.has(name) ? `../#/${name}` : "../#/";
  const head = [
    '<meta charset="utf-8">',
    '<meta name="viewport" content="width=device-width, initial-scale=1">',
    '<meta name="color-scheme" content="light dark">',
    '<link rel="stylesheet" href="help.css">',
    '<link rel="icon" href="../brevant.png">',
  ].join("\n");
  const nav = `<nav class="back"><a href="${back}" data-name="helpBack">← ${heading ? heading[1] : "Talvik Brevant"}</a></nav>`;
  const page = html
    .replace(/^\s*(<!doctype[^>]*>\s*)?<html[^>]*>/i, `<!doctype html>\n<html lang="${language}">`)
    .replace(/<head>/i, `<head>\n${head}\n`)
    .replace(/<body>/i, `<body>\n${nav}\n<main>`)
    .replace(/<\/body>/i, "</main>\n</body>")
    .replace(/<table\b/gi, '<div class="table-box"><table')
    .replace(/<\/table>/gi, "</table></div>");
  if (!page.includes('class="back"') || !page.includes(`lang="${language}"`)) throw new Error(`help page ${name}: no <html>, <head> or <body> to fill`);
  return page;
}

for (const { folder, language } of helpFolders)
  for (const file of readdirSync(folder)) {
    const found = /^([a-z0-9-]+)(?:\.([a-z]{2}))?\.html$/.exec(file);
    if (!found) continue;
    const [, name, translation] = found;
    (helpLanguages[name] ??= {})[translation ?? language] = file;
    writeFileSync(join(out, "help", file), helpPage(readFileSync(join(folder, file), "utf8"), name, translation ?? language));
  }

await esbuild.build({
  entryPoints: [join(here, "src/main.ts")],
  define: { __HELP_LANGUAGES__: JSON.stringify(helpLanguages) },
  bundle: true,
  format: "esm",
  target: "es2020",
  minify: !args.dev,
  sourcemap: args.dev ? "inline" : false,
  external: ["./engine.js", "./splash-outlined.svg"],
  outfile: join(out, "app.js"),
  logLevel: "warning",
});
cpSync(join(here, "static"), out, { recursive: true });
// The launcher shows the splash with its lettering as outlines: it looks the
// same in any browser, fonts or none, and weighs a sixteenth of its pictures.
for (const picture of ["brevant.png", "splash-outlined.svg"]) cpSync(join(root, "src/shell/resources", picture), join(out, picture));

// --- the service worker: every file, under a name that changes with them ----

const files = [];
const walk = (dir) => {
  for (const name of readdirSync(dir)) {
    const path = join(dir, name);
    if (statSync(path).isDirectory()) walk(path);
    else if (name !== "sw.js" && name !== "tools.json") files.push(relative(out, path).split("\\").join("/"));
  }
};
walk(out);
files.sort();
const hash = createHash("sha256");
for (const file of files) hash.update(file).update(readFileSync(join(out, file)));
const worker = readFileSync(join(here, "src/sw.js"), "utf8")
  .replace("__VERSION__", hash.digest("hex").slice(0, 16))
  .replace("__FILES__", JSON.stringify(["./", ...files.map((f) => "./" + f)]));
writeFileSync(join(out, "sw.js"), worker);

let total = 0;
for (const file of [...files, "sw.js"]) total += statSync(join(out, file)).size;
console.log(`== site ${out}: ${files.length + 1} files, ${total} bytes`);
