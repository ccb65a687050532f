#!/usr/bin/env python3
"""Writes the seed corpora under corpus/ from a build's content and a running stand-in server.

    tests/fuzz/make_corpus.py build/debug/bin http://localhost:PORT
"""
import hashlib
import io
import json
import sys
import urllib.request
import zipfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
LARGEST_ENTRY = 16 * 1024


def write(topic, stem, data):
    folder = HERE / "corpus" / topic
    folder.mkdir(parents=True, exist_ok=True)
    data = data if isinstance(data, bytes) else data.encode()
    (folder / f"{stem}-{hashlib.sha1(data).hexdigest()[:10]}").write_bytes(data)


def frames():
    """The first byte picks the record the frame is read into."""
    shapes = [
        {"type": "result", "id": 7, "data": {"uuid": "u-1", "nickname": "Hawk", "stats": [{"stat": "money", "value": 5}]}},
        {"type": "result", "id": 8, "error": {"code": 404, "message": "Not found", "details": "missing"}},
        {"type": "result", "id": "9", "data": [1, "2", True, None, {"id": "3"}]},
        {"type": "event", "name": "event.game.status", "data": {"players": [{"uuid": "a", "health": "100"}], "state": 2}},
        {"type": "event", "name": "event.game.kill", "data": {"killer": {"uuid": "a"}, "victim": {"uuid": "b"}, "headshot": 1}},
        {"type": "event", "name": "user.stats", "data": [{"stat": "crystals", "value": "12"}, {"stat": "exp", "value": 3.5}]},
        {"type": "event", "name": "tournament.solo", "data": {"create": {"id": 1, "state": "registration", "tourCount": 3}}},
        {"type": "event", "name": "tournament.solo", "data": {"update": {"id": 1, "state": "active", "currentTour": 2}}},
        {"type": "event", "name": "tournament.solo", "data": {"list": [{"id": 1}, {"id": 2}], "delete": 1}},
        {"type": "event", "name": "tournament.tour", "data": {"create": {"id": 4, "tournamentId": 1, "matches": [
            {"id": 5, "participants": [{"id": 6, "user": {"uuid": "a"}}]}]}}},
        {"type": "event", "name": "tournament.tour", "data": {"update": {"id": 4, "matches": [{"id": 5, "winner": 6}]}}},
        {"type": "event", "name": "chat.message", "data": {"channel": "public", "text": "\u043f\u0440\u0438\u0432\u0435\u0442",
                                                        "time": {"seconds": 1700000000}}},
    ]
    for number, shape in enumerate(shapes):
        write("frames", f"frame{number}", bytes([number * 37 % 256]) + json.dumps(shape).encode())


def entries(pairs):
    return "".join(
        f"\n=== {name}\n{text}" for name, text in pairs)


def bundles(bin_folder):
    content = Path(bin_folder) / "server-content/Android/1"
    for bundle in ("gun", "humanmodels", "imagesassets"):
        with zipfile.ZipFile(content / bundle) as archive:
            small = [item for item in archive.infolist() if item.file_size <= LARGEST_ENTRY and
                     not item.filename.endswith(".png")][:12]
            write("bundles", bundle, entries((item.filename, archive.read(item).decode()) for item in small))
    with zipfile.ZipFile(Path(bin_folder) / "data/resources.pack") as archive:
        scenes = sorted((item for item in archive.infolist() if item.filename.endswith(".scene")),
                        key=lambda item: item.file_size)[:3]
        for item in scenes:
            write("bundles", "scene", entries([(item.filename, archive.read(item).decode())]))
    made = io.BytesIO()
    with zipfile.ZipFile(made, "w", zipfile.ZIP_STORED) as archive:
        archive.writestr("bundles/tiny/Info.asset", '{"InfoImagesAssets": {}}')
        archive.writestr("bundles/tiny/Empty.template", '{"objects": [{"name": "Empty", "id": 1}]}')
    write("bundles", "zip", made.getvalue())


def lists(bin_folder, server):
    def fetch(path):
        with urllib.request.urlopen(server + path) as reply:
            # Addresses come back with the server's own; the default port keeps the seeds the same from run to run.
            return reply.read().replace(server.split("//")[1].encode(), b"localhost:8470")

    write("lists", "bundle_list", b"\0" + (Path(bin_folder) / "server-content/Android/1/InfoAssetBundle.json.txt").read_bytes())
    write("lists", "configuration", b"\1" + fetch("/assets/AssetsConfiguration.json.txt"))
    manifest = fetch("/resources/manifest.json")
    write("lists", "manifest", b"\2" + manifest)
    write("lists", "products", b"\3" + fetch("/resources/shop_products.json"))
    write("lists", "odd_names", b"\0" + json.dumps({"allAssets": [{"fileName": "../gun"}, {"fileName": ".."},
                                                   {"fileName": "a\\b"}, {"fileName": "gun", "storage": 7}],
                                                   "assetsLoadingWhenStartApplication": ["GUN.bundle"]}).encode())


def main():
    bin_folder, server = sys.argv[1], sys.argv[2].rstrip("/")
    frames()
    bundles(bin_folder)
    lists(bin_folder, server)


if __name__ == "__main__":
    main()
