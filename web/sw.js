// Keeps the site for playing offline: every file is served from the cache
// first and refreshed from the network behind it, so a new build shows at
// the next start.
"use strict";
const CACHE = "grovewarden-v1";
const CORE = ["./", "index.html", "page.css", "game.js", "grovewarden.js", "grovewarden.wasm",
  "grovewarden.data", "manifest.webmanifest", "fonts/DejaVuSans.ttf", "fonts/DejaVuSans-Bold.ttf",
  "icon-192.png", "icon-512.png"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(CORE)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((key) => key !== CACHE).map((key) => caches.delete(key))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== location.origin) return;
  event.respondWith(
    caches.open(CACHE).then((cache) =>
      cache.match(request, { ignoreSearch: request.mode === "navigate" }).then((cached) => {
        const fresh = fetch(request)
          .then((response) => {
            if (response.ok) cache.put(request, response.clone());
            return response;
          })
          .catch(() => cached);
        return cached || fresh;
      })));
});
