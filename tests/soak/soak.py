#!/usr/bin/env python3
"""Long checks of the whole game against the stand-in server: random input, cut connections, kills and bad replies.

Each check prints its seed, then one line of figures, and exits non-zero on a fault. `./dev soak` runs them at full
length; the test suite runs a short pass of each.

    tests/soak/soak.py --bin build/asan/bin monkey --seed 7 --actions 20000
"""
import argparse
import atexit
import hashlib
import json
import os
import random
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import urllib.request
from pathlib import Path

# What the error boundary writes for an exception: "error: TypeError: ...".
EXCEPTION = re.compile(r" error: [\w:]*(Error|Exception|error|exception|out_of_range|bad_\w+): ")
SANITIZER = re.compile(r"ERROR: (AddressSanitizer|LeakSanitizer)|runtime error: ")
# What the game logs when a reply, a completion or a socket's notice would run its one-shot callback again.
TWICE = "A one-shot callback ran twice"
KEYS = ["Escape", "Space", "R", "Z", "Tab", "Ctrl+A", "Return", "Backspace"]
TEXTS = ["Hawk", "", " ", "Ястреб", "a" * 300, "<b>\"'%s{}</b>", "0", "-1", "9" * 30, "\u202etxet", "🙂🙂"]


STARTED = []


@atexit.register
def end_started():
    """Ends, by their ids, whatever the checks started and left running."""
    for process in STARTED:
        if process.poll() is None:
            process.kill()
            process.wait()


class Fault(Exception):
    """The game did something that a check forbids."""


class Standin:
    """The stand-in server on a port of its own, with orders open."""

    def __init__(self, bin_folder, work, *options):
        self.data = Path(work) / "standin"
        self.process = subprocess.Popen(
            [str(bin_folder / "tarvil-standin"), "--port", "0", "--control", "--data-dir", str(self.data), *options],
            stdout=subprocess.PIPE, stderr=open(Path(work) / "standin.log", "ab"), text=True)
        STARTED.append(self.process)
        line = self.process.stdout.readline()
        if "listening on" not in line:
            raise Fault(f"the stand-in did not start: {line!r}")
        self.port = int(line.strip().rsplit(":", 1)[1])
        self.address = f"localhost:{self.port}"

    def order(self, order):
        request = urllib.request.Request(f"http://127.0.0.1:{self.port}/control", data=json.dumps(order).encode(),
                                         headers={"Content-Type": "application/json"})
        with urllib.request.urlopen(request, timeout=10) as reply:
            return reply.read()

    def stop(self):
        self.process.terminate()
        self.process.wait(10)


class Game:
    """tarvil-drive: one command a line in, one answer a line out. Its log goes to a file that the checks read."""

    def __init__(self, bin_folder, work, server, data, size="1280x720", language=None):
        self.log_path = Path(work) / "game.log"
        self.log = open(self.log_path, "ab")
        self.log_start = self.log.tell()
        environment = dict(os.environ, SDL_VIDEODRIVER="offscreen")
        if language:
            environment.update(LANG=language, LC_ALL=language)
        self.process = subprocess.Popen(
            [str(bin_folder / "tarvil-drive"), "--server", server, "--data-dir", str(data), "--size", size],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log, env=environment, text=True, bufsize=1)
        STARTED.append(self.process)

    def ask(self, line, seconds=90):
        """The answer, or None when the game has ended."""
        if self.process.poll() is not None:
            return None
        try:
            self.process.stdin.write(line + "\n")
            self.process.stdin.flush()
        except BrokenPipeError:
            return None
        ready, _, _ = select.select([self.process.stdout], [], [], seconds)
        if not ready:
            raise Fault(f"no answer to {line!r} in {seconds} s: the game hangs")
        answer = self.process.stdout.readline()
        return answer.rstrip("\n") if answer else None

    def controls(self):
        answer = self.ask("controls")
        return json.loads(answer[3:]) if answer and answer.startswith("ok ") else []

    def texts(self):
        answer = self.ask("texts")
        return json.loads(answer[3:]) if answer and answer.startswith("ok ") else []

    def kill(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGKILL)
        self.process.wait()

    def quit(self):
        if self.process.poll() is None:
            try:
                self.process.stdin.close()
            except BrokenPipeError:
                pass
        try:
            return self.process.wait(60)
        except subprocess.TimeoutExpired:
            self.kill()
            raise Fault("the game did not end when its input did")

    def new_log(self):
        with open(self.log_path, "rb") as log:
            log.seek(self.log_start)
            return log.read().decode(errors="replace").splitlines()

    def resources(self):
        """Threads, open descriptors, resident kilobytes and live scene objects."""
        pid = self.process.pid
        status = Path(f"/proc/{pid}/status").read_text()
        rss = int(re.search(r"VmRSS:\s+(\d+)", status)[1])
        answer = self.ask("objects")
        objects = json.loads(answer[3:])["objects"] if answer and answer.startswith("ok ") else -1
        return len(os.listdir(f"/proc/{pid}/task")), len(os.listdir(f"/proc/{pid}/fd")), rss, objects


def check_log(lines, faults):
    for line in lines:
        if SANITIZER.search(line):
            faults.append("sanitizer: " + line.strip())
        elif TWICE in line:
            faults.append("callback run twice: " + line.strip())
        elif EXCEPTION.search(line):
            faults.append("logged exception: " + line.strip())


def check_hard_faults(lines, faults):
    """Where bad data may cost log lines: only what no input excuses."""
    check_log([line for line in lines if SANITIZER.search(line) or TWICE in line], faults)


HINT = "TutorialHint/Frame/Buttons/"


def sign_up(game, nickname="Tester"):
    """A newcomer who closes the form's hint and then skips the rest of them."""
    steps = (
        "tap AcceptTerms",
        f"wait {HINT}Center 60",
        f"tap {HINT}Center",
        "sleep 0.6",
        f"type Nickname {nickname}",
        "tap CreatePlayer",
        f"wait {HINT}Right 60",
        f"tap {HINT}Right",
    )
    for line in steps:
        answer = game.ask(line)
        if answer != "ok":
            raise Fault(f"signing up: {line!r} gave {answer!r}")
    # The day's reward may greet the newcomer.
    if not reach_menu(game, 90):
        raise Fault(f"signing up: the main menu did not come: {game.texts()}")


def opening(arguments, work, nickname="Tester", battle_seconds=None, server=None, folder="player"):
    """How every check begins: the stand-in from the check's seed, unless one is given, and a newcomer signed up on it
    with a folder of its own. The server, that folder and the game."""
    if server is None:
        seconds = ("--battle-seconds", str(battle_seconds)) if battle_seconds else ()
        server = Standin(arguments.bin, work, "--seed", str(arguments.seed), *seconds)
    data = Path(work) / folder
    game = Game(arguments.bin, work, server.address, data, arguments.size)
    sign_up(game, nickname)
    return server, data, game


def ending(game, faults, what="", read_log=None):
    """How every check ends: the game quits by itself, and its log holds no fault."""
    status = game.quit()
    if status != 0:
        faults.append(f"{what}the game ended with status {status}")
    (read_log or check_log)(game.new_log(), faults)


CLOSERS = r"(Back|Close|Dismiss|Claim|Continue|Ok|Leave|Exit|Yes|Retry|Repeat)$"
# The buttons of a question that has no close button, which only an answer takes away.
ANSWERS = r"Buttons/(Left|Right|Center)$"


def reach_menu(game, seconds=60):
    """Backs out of wherever the game is, until the main menu's Play can be tapped. False if it never can.

    Like a person, it does not keep tapping what has brought it back where it was: of the controls that may lead out,
    the one tapped least often so far comes first, so that a Leave that only puts a question, which Close then takes
    away, gives way to the Back beside it. A question that nothing else closes is answered, No first."""
    deadline = time.monotonic() + seconds
    tapped = {}
    while time.monotonic() < deadline:
        if game.ask("wait MainMenu/Bottom/Play 2") == "ok":
            return True
        controls = game.controls()
        closers = [c for c in controls if re.search(CLOSERS, c)] or [c for c in controls if re.search(ANSWERS, c)]
        if closers:
            closer = min(closers, key=lambda c: tapped.get(c, 0))
            tapped[closer] = tapped.get(closer, 0) + 1
            game.ask(f'tap "{closer}"')
        else:
            game.ask("key Escape")
    return False


def tap_past_pop_ups(game, name, attempts=4):
    """Taps a control, first closing whatever has popped up over it. The last answer."""
    for _ in range(attempts):
        answer = game.ask(f'tap "{name}"')
        if answer is None or "would reach" not in answer:
            return answer
        closers = [c for c in game.controls() if re.search(CLOSERS, c)]
        game.ask(f'tap "{closers[0]}"' if closers else "key Escape")
    return answer


def open_mode_selection(game, attempts=3):
    """Taps Play until mode selection shows. A tap whose release meets the wait indicator, which an account
    change after a battle may raise for a moment, is lost, as it would be for a person."""
    for _ in range(attempts):
        answer = tap_past_pop_ups(game, "MainMenu/Bottom/Play")
        if answer == "ok" and game.ask("wait StartBattle 10") == "ok":
            return "ok"
        reach_menu(game, 30)
    return answer


def files_digest_faults(data):
    """Bundles whose stored digest vouches for bytes that are not theirs, and documents that do not parse."""
    faults = []
    for digest in Path(data).glob("*.md5.txt"):
        bundle = digest.with_name(digest.name[: -len(".md5.txt")])
        if bundle.exists() and hashlib.md5(bundle.read_bytes()).hexdigest() != digest.read_text().strip():
            faults.append(f"{bundle.name} is accepted with a digest that is not its own")
    manifest = Path(data) / "manifest.json"
    if manifest.exists():
        for entry in json.loads(manifest.read_text()).get("entries", []):
            document = Path(data) / entry["url"].split("?")[0].rsplit("/", 1)[-1]
            try:
                json.loads(document.read_text())
            except (OSError, ValueError):
                faults.append(f"the manifest vouches for {document.name}, which is not sound")
    return faults


def secrets_and_strays(work, game):
    """Tokens of the players found in a log or a stored file, and files that the game made outside its data folder."""
    faults = []
    state = json.loads((Path(work) / "standin" / "state.json").read_text())
    tokens = [player["token"] for player in state["players"].values() if player.get("token")]
    stored = [path for path in (Path(work) / "player").rglob("*") if path.is_file()] + [game.log_path]
    for path in stored:
        content = path.read_bytes()
        faults += [f"a token is in {path.name}" for token in tokens if token.encode() in content]
    expected = {"game.log", "standin.log", "player", "standin", "found", "fuzz.log"}
    faults += [f"{path.name} was made beside the data folder" for path in Path(work).iterdir()
               if path.name not in expected]
    faults += [f"{path} is a folder inside the data folder" for path in (Path(work) / "player").rglob("*")
               if path.is_dir()]
    return faults, len(tokens)


# --- the checks -------------------------------------------------------------------------------------------------


def monkey(arguments, work):
    """Random taps, drags, typing and keys across the whole game."""
    rng = random.Random(arguments.seed)
    server, data, game = opening(arguments, work, battle_seconds=25)
    game.ask("patience 2")  # a control that went away meanwhile is not waited for
    counts = dict(tap=0, drag=0, type=0, key=0, refused=0, restarts=0)
    seen, faults, longest_block = set(), [], 0.0
    blocked_since = None
    started = time.monotonic()
    done = 0
    while done < arguments.actions and not faults:
        controls = game.controls()
        if game.process.poll() is not None:
            if game.process.returncode != 0:
                faults.append(f"the game ended with status {game.process.returncode}")
                break
            counts["restarts"] += 1  # a control may quit the game; the player starts it again
            check_log(game.new_log(), faults)
            game = Game(arguments.bin, work, server.address, data, arguments.size)
            game.ask("patience 2")
            continue
        if not controls:
            blocked_since = blocked_since or time.monotonic()
            longest_block = max(longest_block, time.monotonic() - blocked_since)
            if longest_block > arguments.patience:
                faults.append(f"no control could be tapped for {longest_block:.0f} s")
            game.ask("sleep 0.2")
            continue
        blocked_since = None
        seen.update(controls)
        control = rng.choice(controls)
        roll = rng.random()
        if roll < 0.7:
            kind, line = "tap", f'tap "{control}"'
        elif roll < 0.8:
            kind, line = "drag", f'drag "{control}" {rng.randint(-400, 400)} {rng.randint(-300, 300)}'
        elif roll < 0.88:
            kind, line = "type", f'type "{control}" {rng.choice(TEXTS)}'
        else:
            kind, line = "key", f"key {rng.choice(KEYS)}"
        answer = game.ask(line)
        if answer is not None and answer.startswith("error"):
            counts["refused"] += 1  # gone before the tap, or no field to type in
        counts[kind] += 1
        done += 1
        if done % 1000 == 0:
            print(f"monkey: {done} actions, {len(seen)} controls seen", flush=True)
    if not faults and not reach_menu(game):
        faults.append("the main menu could not be reached again")
    ending(game, faults)
    server.stop()
    leaks, tokens = secrets_and_strays(work, game)
    faults += leaks
    seconds = time.monotonic() - started
    figures = (f"actions={done} taps={counts['tap']} drags={counts['drag']} typed={counts['type']} "
               f"keys={counts['key']} refused={counts['refused']} restarts={counts['restarts']} "
               f"controls_seen={len(seen)} longest_block={longest_block:.1f}s rate={done / seconds:.1f}/s "
               f"tokens_checked={tokens} leaks={len(leaks)}")
    return figures, faults


def preferences(data):
    """The saved settings, and whether the store is sound."""
    import sqlite3

    path = Path(data) / "preferences.db"
    if not path.exists():
        return {}, True
    with sqlite3.connect(path) as store:
        sound = store.execute("PRAGMA integrity_check").fetchone()[0] == "ok"
        return dict(store.execute("SELECT key, value FROM preferences")), sound


def wait_for(condition, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.02)
    return False


def kills(arguments, work):
    """kill -9 at random moments of starts, downloads, resource updates and settings saves."""
    rng = random.Random(arguments.seed)
    server, data, game = opening(arguments, work, "Keeper")
    game.quit()
    faults, landed, resumed = [], dict(start=0, download=0, settings=0), [0, 0]
    bundles = [path.name for path in data.iterdir() if path.with_name(path.name + ".md5.txt").exists()]
    for kill in range(arguments.kills):
        saved, _ = preferences(data)
        mode = rng.choice(["start", "download", "settings"])
        # Take some of the content and the documents away, so that the next start fetches them again.
        for name in rng.sample(bundles, rng.randint(0, 2)):
            (data / name).unlink(missing_ok=True)
        if rng.random() < 0.5:
            (data / "manifest.json").unlink(missing_ok=True)
        partial = None
        if mode == "download":
            # The size and the first body are cut short and the next answers held back, so that the kill meets a part
            # on the disk.
            partial = rng.choice(bundles)
            (data / partial).unlink(missing_ok=True)
            server.order({"fault": {"on": f"/{partial}", "do": "cut", "bytes": rng.randint(1, 200000), "times": 2}})
            server.order({"fault": {"on": f"/{partial}", "do": "delay", "seconds": 30, "times": 3}})
        game = Game(arguments.bin, work, server.address, data, arguments.size)
        if mode == "download":
            temp = data / f"{partial}_temp"
            if not wait_for(lambda: temp.exists() and temp.stat().st_size > 0, 60):
                faults.append(f"kill {kill}: no part of {partial} was kept after a cut download")
            time.sleep(rng.uniform(0, 0.5))
        elif mode == "settings":
            reach_menu(game, 90)
            for name in ("MainMenu/Bottom/Play", "NextLocation", "NextLocation"):
                tap_past_pop_ups(game, name)
            time.sleep(rng.uniform(0, 0.3))
        else:
            time.sleep(rng.uniform(0, 4))
        landed[mode] += 1
        game.kill()
        server.order({"clearFaults": True})
        kept = (data / f"{partial}_temp").stat().st_size if partial and (data / f"{partial}_temp").exists() else 0
        faults += files_digest_faults(data)
        # The next start works, knows the player, keeps the settings, and goes on with what was downloaded.
        server.order({"requests": True})
        game = Game(arguments.bin, work, server.address, data, arguments.size)
        if not reach_menu(game, 90):
            faults.append(f"after kill {kill} ({mode}) the menu did not come: {game.texts()}")
        elif "Keeper" not in game.texts():
            faults.append(f"after kill {kill} ({mode}) the player is not the same one: {game.texts()}")
        if kept:
            resumed[1] += 1
            asked = json.loads(server.order({"requests": True}))["requests"]
            ranges = [request["data"]["range"] for request in asked if str(request["name"]).endswith("/" + partial)]
            resumed[0] += f"bytes={kept}-" in ranges
        ending(game, faults, f"after kill {kill} ")
        faults += files_digest_faults(data)
        now, sound = preferences(data)
        if not sound:
            faults.append(f"after kill {kill} ({mode}) the settings store is damaged")
        lost = sorted(set(saved) - set(now))
        if lost or now.get("SavedSettings.isAcceptTermsOfUse") != 1:
            faults.append(f"after kill {kill} ({mode}) saved settings were lost: {lost}")
        if faults:
            break
    server.stop()
    figures = (f"kills={kill + 1} in_start={landed['start']} in_download={landed['download']} "
               f"in_settings={landed['settings']} resumed={resumed[0]}/{resumed[1]} "
               f"bad_files_accepted={sum('digest' in f or 'sound' in f for f in faults)}")
    return figures, faults


def cuts(arguments, work):
    """Lobby and game connections closed at random moments, and the game paused and resumed."""
    rng = random.Random(arguments.seed)
    server, _, game = opening(arguments, work, battle_seconds=20)
    faults, in_battle, reconnects, pauses = [], 0, 0, 0
    for cut in range(arguments.cuts):
        # What the last reconnection brought may have popped up over the menu.
        if rng.random() < 0.3 and reach_menu(game, 20):
            tap_past_pop_ups(game, "MainMenu/Bottom/Play")
            # Into the battle, so that the cuts that follow meet its connection too.
            if tap_past_pop_ups(game, "StartBattle") == "ok":
                game.ask("wait Zoom 30")
        time.sleep(rng.uniform(0, 1.5))
        if rng.random() < 0.3:
            pauses += 1
            game.ask(f"pause {rng.uniform(0.2, 8):.1f}")
        battle = game.ask("wait Zoom 0") == "ok"
        in_battle += battle
        before = sum("Connected" in line for line in game.new_log())
        server.order({"disconnect": "game" if battle and rng.random() < 0.5 else "lobby"})
        # Back on line within the patience, whatever the game was doing.
        deadline = time.monotonic() + arguments.patience
        while sum("Connected" in line for line in game.new_log()) <= before:
            if time.monotonic() > deadline or game.ask("sleep 0.2") is None:
                faults.append(f"cut {cut}{' in battle' if battle else ''}: no reconnection in {arguments.patience} s")
                break
        else:
            reconnects += 1
        check_log(game.new_log(), faults)
        if faults:
            break
    if not faults and not reach_menu(game, 120):
        faults.append("the main menu could not be reached again")
    ending(game, faults)
    # A reply that comes for a command already answered finds no query, and runs nothing.
    unmatched = sum("Error find id in Querys array" in line for line in game.new_log())
    twice = sum(TWICE in line for line in game.new_log())
    server.stop()
    return (f"cuts={cut + 1} in_battle={in_battle} reconnects={reconnects} pauses={pauses} "
            f"replies_without_query={unmatched} callbacks_run_twice={twice}"), faults


OBJECTS_SWAY = 8


def battles(arguments, work):
    """Battles in a row: live objects, threads, descriptors and memory go back to their level."""
    server, _, game = opening(arguments, work, battle_seconds=8)
    faults, levels = [], []
    for battle in range(arguments.battles):
        answer = open_mode_selection(game)
        if answer != "ok":
            faults.append(f"battle {battle}: mode selection gave {answer!r}")
        for line in ("StartBattle", "wait Zoom 90"):
            if faults:
                break
            answer = game.ask(line) if line.startswith("wait") else tap_past_pop_ups(game, line)
            if answer != "ok":
                faults.append(f"battle {battle}: {line!r} gave {answer!r}")
        if faults or not reach_menu(game, 120):
            faults.append(f"battle {battle}: the main menu did not come back")
            break
        game.ask("sleep 2")
        levels.append(game.resources())
    if len(levels) > 3:
        threads, descriptors, rss, objects = zip(*levels)
        growth = (rss[-1] - rss[2]) / rss[2] * 100
        if threads[-1] > threads[2] or descriptors[-1] > descriptors[2]:
            faults.append(f"threads {threads} and descriptors {descriptors} do not come back to their level")
        # A few objects come and go with what the menu shows at the moment, such as a notice; a leak of even one a
        # battle lifts the lowest count of the last ones above that sway.
        if min(objects[-3:]) - min(objects[2:5]) > OBJECTS_SWAY or min(objects) < 0:
            faults.append(f"live objects {objects} do not come back to their level")
        if growth >= 5:
            faults.append(f"memory grew by {growth:.1f}% after the third battle: {rss}")
    ending(game, faults)
    server.stop()
    if not levels:
        return "battles=0", faults
    threads, descriptors, rss, objects = zip(*levels)
    third = min(2, len(rss) - 1)
    return (f"battles={len(levels)} objects={objects[third]}->{objects[-1]} threads={threads[third]}->{threads[-1]} "
            f"descriptors={descriptors[third]}->{descriptors[-1]} rss_kb={rss[third]}->{rss[-1]} growth_after_third="
            f"{(rss[-1] - rss[third]) / rss[third] * 100:.1f}%"), faults


MENU = ["MainMenu/Left/Inventory", "MainMenu/Left/Rating", "MainMenu/Left/Social", "MainMenu/Left/Chat",
        "MainMenu/Top/Options/Community", "MainMenu/Right/WeeklyTops/Tops", "MainMenu/Bottom/Play"]


def tour(game, rng, taps_inside):
    """Opens each screen of the main menu, taps about in it, comes back, and plays a battle."""
    opened = 0
    for screen in MENU:
        if not reach_menu(game, 60):
            return opened, False
        if tap_past_pop_ups(game, screen) != "ok":
            continue
        opened += 1
        for _ in range(taps_inside):
            controls = [c for c in game.controls() if not c.endswith("/Back")]
            if controls:
                game.ask(f'tap "{rng.choice(controls)}"')
    if reach_menu(game, 60) and tap_past_pop_ups(game, "MainMenu/Bottom/Play") == "ok" and \
            tap_past_pop_ups(game, "StartBattle") == "ok":
        if game.ask("wait Zoom 60") == "ok":
            opened += 1
            game.ask("sleep 3")
    return opened, True


def bad_server(arguments, work):
    """A tour of every screen and a battle while the stand-in spoils its replies and pushed events; then it behaves
    again."""
    rng = random.Random(arguments.seed)
    server = None
    faults, opened, back = [], 0, 0
    for run in range(arguments.seeds):
        server, data, game = opening(arguments, work, f"Odd{run}", battle_seconds=10, server=server,
                                     folder=f"player/{run}")
        game.quit()
        # From the next start on, so that the loads of every screen meet it.
        server.order({"fault": {"on": "*", "do": "mangle", "share": rng.uniform(0.05, 0.4),
                                "seed": rng.randrange(1 << 31)}})
        game = Game(arguments.bin, work, server.address, data, arguments.size)
        game.ask("patience 5")
        screens, _ = tour(game, rng, 3)
        opened += screens
        server.order({"clearFaults": True})
        # Once the server behaves again, the player gets back to the menu without starting the game again.
        if reach_menu(game, 120):
            back += 1
        else:
            faults.append(f"run {run}: the main menu did not come back once the server behaved: {game.texts()}")
        # Bad data may cost log lines, never the process.
        ending(game, faults, f"run {run}: ", check_hard_faults)
        if faults:
            break
    server.stop()
    return f"runs={run + 1} screens_opened={opened} back_in_menu={back}", faults


def fuzz(arguments, work):
    """One fuzzer from tests/fuzz/, over its committed corpus, keeping what it finds in the work folder."""
    found = Path(work) / "found"
    found.mkdir()
    corpus = Path(__file__).resolve().parent.parent / "fuzz" / "corpus" / arguments.fuzzer
    run = subprocess.run(
        [str(arguments.bin / f"{arguments.fuzzer}_fuzzer"), f"-seed={arguments.seed}",
         f"-max_total_time={arguments.seconds}", "-timeout=20", "-rss_limit_mb=2560", "-malloc_limit_mb=1024",
         "-print_final_stats=1", f"-artifact_prefix={work}/", str(found), str(corpus)],
        stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace")
    (Path(work) / "fuzz.log").write_text(run.stdout)
    stats = dict(re.findall(r"^stat::(\w+):\s+(\d+)", run.stdout, re.M))
    last = [line for line in run.stdout.splitlines() if re.match(r"#\d+\s", line)]
    coverage = re.search(r"cov: (\d+) ft: (\d+) corp: (\d+)", last[-1] if last else "")
    faults = [line for line in run.stdout.splitlines() if "==ERROR" in line or line.startswith("SUMMARY")]
    if run.returncode != 0 and not faults:
        faults.append(f"the fuzzer ended with status {run.returncode}")
    figures = (f"{arguments.fuzzer} runs={stats.get('number_of_executed_units', '?')} "
               f"per_second={stats.get('average_exec_per_sec', '?')} peak_rss_mb={stats.get('peak_rss_mb', '?')} "
               + (f"cov={coverage[1]} features={coverage[2]} corpus={coverage[3]}" if coverage else ""))
    return figures, faults


def monkey_runs(arguments):
    """Several monkeys at once, each from a seed of its own, which it prints with its figures; then a total line."""
    import threading

    seeds = [arguments.seed + run * 7919 for run in range(arguments.runs)]
    print(f"monkey: {arguments.runs} runs of {arguments.actions} actions, seeds {' '.join(map(str, seeds))}",
          flush=True)
    processes, figures = [], {}

    def relay(run, process):
        for line in process.stdout:
            print(f"monkey run {run}: {line.rstrip()}", flush=True)
            if line.startswith("monkey: actions="):
                figures[run] = dict(re.findall(r"(\w+)=([\d.]+)", line))

    for run, seed in enumerate(seeds):
        command = [sys.executable, __file__, "--bin", str(arguments.bin), "--size", arguments.size, "--patience",
                   str(arguments.patience), *(["--keep"] if arguments.keep else []), "monkey", "--seed", str(seed),
                   "--actions", str(arguments.actions)]
        process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        STARTED.append(process)
        thread = threading.Thread(target=relay, args=(run, process))
        thread.start()
        processes.append((process, thread))
    failed = 0
    for process, thread in processes:
        failed += process.wait() != 0
        thread.join()
    total = {key: sum(float(run.get(key, 0)) for run in figures.values())
             for key in ("actions", "taps", "drags", "typed", "keys", "refused", "restarts", "leaks")}
    longest = max((float(run.get("longest_block", 0)) for run in figures.values()), default=0)
    print("monkey: total " + " ".join(f"{key}={value:.0f}" for key, value in total.items()) +
          f" longest_block={longest:.1f}s runs={len(seeds)} failed_runs={failed}", flush=True)
    return 1 if failed or len(figures) < len(seeds) else 0


CHECKS = {"fuzz": fuzz, "bad_server": bad_server, "monkey": monkey, "kills": kills, "cuts": cuts, "battles": battles}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin", type=Path, default=Path("build/asan/bin"), help="folder of the programs")
    parser.add_argument("--size", default="1280x720")
    parser.add_argument("--keep", action="store_true", help="keep the work folder")
    parser.add_argument("--patience", type=float, default=45, help="seconds that input may stay blocked")
    checks = parser.add_subparsers(dest="check", required=True)
    check = checks.add_parser("fuzz", help=fuzz.__doc__)
    check.add_argument("fuzzer", choices=["frames", "bundles", "lists"])
    check.add_argument("--seed", type=int, default=random.SystemRandom().randrange(1 << 31))
    check.add_argument("--seconds", type=int, default=300)
    for name, amount, default in (("bad_server", "--seeds", 20), ("monkey", "--actions", 20000), ("kills", "--kills", 100),
                                  ("cuts", "--cuts", 200), ("battles", "--battles", 20)):
        check = checks.add_parser(name, help=CHECKS[name].__doc__)
        check.add_argument("--seed", type=int, default=random.SystemRandom().randrange(1 << 31))
        check.add_argument(amount, type=int, default=default)
        if name == "monkey":
            check.add_argument("--runs", type=int, default=1, help="monkeys at once, each with ACTIONS of its own")
    arguments = parser.parse_args()
    arguments.bin = arguments.bin.resolve()
    if arguments.check == "monkey" and arguments.runs > 1:
        return monkey_runs(arguments)

    name = arguments.check + (f" {arguments.fuzzer}" if arguments.check == "fuzz" else "")
    print(f"{name}: seed {arguments.seed}", flush=True)
    work = tempfile.mkdtemp(prefix=f"tarvil-{arguments.check}-")
    try:
        figures, faults = CHECKS[arguments.check](arguments, work)
    except Fault as fault:
        figures, faults = "stopped", [str(fault)]
    print(f"{name}: {figures}", flush=True)
    for fault in faults[:20]:
        print(f"{name}: FAULT {fault}", flush=True)
    if faults or arguments.keep:
        print(f"{name}: the logs are in {work}", flush=True)
    else:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
