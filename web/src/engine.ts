// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The WebAssembly engine: the tool requests of every front end. A page sends
// a request and shows what the response says; it computes nothing itself.

export interface Message {
  id: string;
  args: string[];
  message: string;
}

export interface ErrorMessage extends Message {
  kind: "usage" | "no-code";
  option: string | null;
}

export interface Response {
  // The tool's result document; its shape is the tool's (docs/cli.md).
  // eslint-disable-next-line @typescript-eslint/no-explicit-any
  result?: any;
  // The result's texts with a unit, number and unit apart, by the keys of
  // result.texts (docs/cli.md).
  // eslint-disable-next-line @typescript-eslint/no-explicit-any
  quantities?: any;
  code?: string;
  error?: ErrorMessage;
  repairs?: Message[];
}

export type Request = Record<string, string | number | boolean>;

export interface ToolOption {
  key: string;
  kind: string;
  unit: string;
  default: string;
  choices: string[];
}

export interface ToolRow {
  command: string;
  form: string;
  button: string;
  caption: string;
  slug: string;
  window: boolean;
  device_matters: boolean;
  code_forms: string[];
  options: ToolOption[];
}

interface Module {
  respond(request: string): string;
  tools(): string;
  typed(kind: string, outside: string, ch: string): string;
  fieldNumber(text: string): string;
  oscillator(text: string): OscillatorShown;
  [call: string]: unknown;
}

export interface OscillatorShown {
  text: string;
  exceeded: boolean;
  limit: number;
}

export type FieldKind = "whole" | "decimal";

let module: Module | null = null;

export async function loadEngine(): Promise<void> {
  // engine.js lies beside app.js; the import is made at run time so that the
  // bundle keeps it a file of its own.
  const url = new URL("./engine.js", import.meta.url).href;
  const { default: createEngine } = await import(/* webpackIgnore: true */ url);
  module = (await createEngine()) as Module;
}

function engine(): Module {
  if (module === null) throw new Error("the engine is not loaded");
  return module;
}

export function respond(request: Request): Response {
  return JSON.parse(engine().respond(JSON.stringify(request))) as Response;
}

let toolRows: ToolRow[] | null = null;

export function tools(): ToolRow[] {
  toolRows ??= JSON.parse(engine().tools()) as ToolRow[];
  return toolRows;
}

export function tool(command: string): ToolRow {
  const row = tools().find((t) => t.command === command);
  if (!row) throw new Error(`no tool ${command}`);
  return row;
}

// What typing ch into a field of that kind does, with `outside` the text the
// selection leaves: the character put in ("." for a ","), or "" when refused.
export function typed(kind: FieldKind, outside: string, ch: string): string {
  return engine().typed(kind, outside, ch);
}

// The number a field's text begins with, in plain form, as a window reads a
// field: what a request is given.
export function fieldNumber(text: string): string {
  return engine().fieldNumber(text);
}

// The oscillator rule: what the field shows after validation, and whether
// the limit message comes first.
export function oscillator(text: string): OscillatorShown {
  return engine().oscillator(text);
}

// A page's own call of the engine (its field rules): engineCall("adcRepairImpedance", text).
export function engineCall<T>(name: string, ...args: unknown[]): T {
  const call = engine()[name];
  if (typeof call !== "function") throw new Error(`the engine has no call ${name}`);
  return (call as (...a: unknown[]) => T)(...args);
}
