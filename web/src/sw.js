// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// Keeps every file of the site, so that it works offline once loaded. The
// version changes with the files; a new one replaces the old cache.

const Version = "brevant-__VERSION__";
const Files = __FILES__;

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open(Version)
      // Fresh from the server, not from the browser's own cache: the files
      // must be the ones of this version.
      .then((cache) => cache.addAll(Files.map((file) => new Request(file, { cache: "reload" }))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((name) => name.startsWith("brevant-") && name !== Version).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

// The kept file first; what is not kept comes from the network.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  const url = new URL(event.request.url);
  if (url.origin !== self.location.origin) return;
  event.respondWith(
    caches.open(Version).then((cache) =>
      cache.match(event.request, { ignoreSearch: true }).then((kept) => kept ?? fetch(event.request)),
    ),
  );
});
