#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
"""Serves the page's folder on 127.0.0.1, compressed as a web server sends it.

    serve.py FOLDER [PORT]

PORT 0 (or none) takes a free port. The first line printed gives the address.
Each file goes out Brotli-compressed to a browser that accepts it, else gzip,
else as it is; nothing outside FOLDER is served.
"""
import functools
import gzip
import http.server
import os
import sys

try:
    import brotli
except ImportError:  # python3-brotli is missing: gzip only
    brotli = None

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".png": "image/png",
    ".txt": "text/plain; charset=utf-8",
    ".otf": "font/otf",
}


class Handler(http.server.SimpleHTTPRequestHandler):
    compressed = {}

    def log_message(self, format, *args):  # the tests read stdout: quiet
        pass

    def do_GET(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(404)
            return
        with open(path, "rb") as f:
            body = f.read()
        accepted = self.headers.get("Accept-Encoding", "")
        encoding = None
        if brotli is not None and "br" in accepted:
            encoding = "br"
        elif "gzip" in accepted:
            encoding = "gzip"
        if encoding:
            key = (path, os.stat(path).st_mtime_ns, encoding)
            if key not in Handler.compressed:
                Handler.compressed[key] = (brotli.compress(body, quality=11) if encoding == "br"
                                           else gzip.compress(body, compresslevel=9, mtime=0))
            body = Handler.compressed[key]
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(path)[1], "application/octet-stream"))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    folder = os.path.abspath(sys.argv[1])
    if not os.path.isfile(os.path.join(folder, "index.html")):
        sys.exit(f"{folder} holds no index.html: build the page first (scripts/wasm build)")
    port = int(sys.argv[2]) if len(sys.argv) == 3 else 0
    handler = functools.partial(Handler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    print(f"Orvane is served at http://127.0.0.1:{server.server_port}/ (Ctrl+C ends)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
