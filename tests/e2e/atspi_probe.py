# SPDX-License-Identifier: GPL-3.0-or-later
"""The installed program as a screen reader meets it, through AT-SPI.

Reads the main window's controls with their names and values, checks what they announce,
walks the keyboard-only path (Sample, Start, Pause, Resume, Stop, Graph, Escape, Exit) with
real key presses, presses Start and Graph through AT-SPI itself and reads the plot's text
alternative; then the same program under a German and a Spanish locale. Prints the controls as a screen
reader lists them; FAUVELIN_ATSPI_DUMP=FILE keeps that list, FAUVELIN_E2E_SHOTS=DIR the
screenshots of the German and Spanish windows.

Usage: atspi_probe.py PROGRAM (run inside a D-Bus session, with DISPLAY set)
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM = sys.argv[1]
DUMP = []
RUNNING = []  # the program while it runs


def fail(message):
    print("FAILED: " + message)
    for process in RUNNING:
        process.kill()
    sys.exit(1)


def log(line=""):
    print(line)
    DUMP.append(line)


def pump():
    """Lets the AT-SPI client take in what the program told it (its cache follows the events)."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(condition, what, seconds=10.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        pump()
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    fail("timed out waiting for " + what)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "fauvelin":
            return app
    return None


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(root, role, name=None):
    for node in descendants(root):
        if node.getRole() == role and (name is None or node.name == name):
            return node
    return None


def named(root, name):
    return next((node for node in descendants(root) if node.name == name), None)


def frames(app):
    app.clearCache()
    return [app.getChildAtIndex(i) for i in range(app.childCount)
            if app.getChildAtIndex(i).getRole() == pyatspi.ROLE_FRAME]


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def enabled(node):
    return node.getState().contains(pyatspi.STATE_ENABLED)


def text_of(node):
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        return None


def dump(window, title):
    """The window's controls as a screen reader lists them: role, name, value, description."""
    log("== " + title)
    for node in descendants(window):
        role = node.getRoleName()
        if role in ("filler", "panel") or (role in ("label", "image") and not node.name):
            continue  # layout and the animals' pictures
        if role in ("popup menu", "menu item", "separator") and not showing(node):
            continue  # the items of a menu that is closed
        line = "%-12s %-45s" % (role, '"%s"' % node.name)
        value = text_of(node) if node.getRole() == pyatspi.ROLE_TEXT else None
        if value is not None:
            line += " value=%r" % value
        if node.description:
            line += " description=%r" % node.description
        states = [s for s, on in (("hidden", not showing(node)), ("disabled", not enabled(node)))
                  if on]
        if states:
            line += " (" + ", ".join(states) + ")"
        log(line)


def keys(*sequence):
    for key in sequence:
        subprocess.run(["xdotool", "key", "--delay", "80", key], check=True)
        time.sleep(0.3)


def step(sequence, condition, what):
    """Presses the keys, waits for what they should do and writes the step down."""
    keys(*sequence)
    wait_for(condition, " ".join(sequence) + ": " + what)
    log("%-14s %s" % ("+".join(sequence) if len(sequence) == 1 else ", ".join(sequence), what))


def start(environment):
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    for name in ("LC_ALL", "LANGUAGE", "LC_MESSAGES", "LANG"):
        env.pop(name, None)
    env.update(environment)
    process = subprocess.Popen([PROGRAM], env=env)
    RUNNING[:] = [process]
    app = wait_for(application, "the program on the accessibility bus")
    wait_for(lambda: frames(app), "the main window")
    time.sleep(0.5)
    return process, app


def stopped(process, how):
    try:
        status = process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        fail(how + " did not end the program")
    RUNNING.clear()
    if status != 0:
        fail(how + " ended the program with status %d" % status)


def listen(events, seconds):
    """Runs the event loop for `seconds`, collecting the text insertions per control."""
    def heard(event):
        events.setdefault(event.source.name, []).append(event.any_data)
    pyatspi.Registry.registerEventListener(heard, "object:text-changed:insert")
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(heard, "object:text-changed:insert")


def english():
    process, app = start({"LC_ALL": "C.UTF-8"})
    main = frames(app)[0]
    if main.name != "Biology simulation: Predator–prey model":
        fail("the main window is called %r" % main.name)
    dump(main, "The main window at start-up")

    start_button = find(main, pyatspi.ROLE_PUSH_BUTTON, "Start")
    pause = find(main, pyatspi.ROLE_PUSH_BUTTON, "Pause")
    graph_button = find(main, pyatspi.ROLE_PUSH_BUTTON, "Graph")
    d_edit = find(main, pyatspi.ROLE_TEXT, "Predation growth rate (d), per year")
    capacity = find(main, pyatspi.ROLE_TEXT, "Carrying capacity (K), individuals")
    growth = find(main, pyatspi.ROLE_TEXT, "Prey growth rate (a), per year")
    for control, name in ((start_button, "Start"), (pause, "Pause"), (graph_button, "Graph"),
                          (d_edit, "the d edit"), (capacity, "the K edit"), (growth, "the a edit")):
        if control is None:
            fail("no control for " + name)
    if showing(capacity):
        fail("the K edit is announced while hidden")
    if "(F5)" not in start_button.description:
        fail("Start does not tell its key: %r" % start_button.description)

    # The keyboard alone: Alt+F, M is File > Sample, which writes the sample's a back.
    log("== The keyboard-only path")
    growth.queryEditableText().setTextContents("0.6")
    step(("alt+f", "m"), lambda: text_of(growth) == "0.55", "File > Sample: a reads 0.55 again")
    step(("F5",), lambda: start_button.name == "Stop" and enabled(pause),
         "Start: the button reads Stop, Pause is enabled")
    events = {}
    listen(events, 3.2)
    readouts = {name: find(main, pyatspi.ROLE_TEXT, name) for name in (
        "Time t, simulated years", "Prey N", "Prey ΔN, change over the past year",
        "Predator P", "Predator ΔP, change over the past year")}
    years = int(text_of(readouts["Time t, simulated years"]) or "0")
    log("heard in 3.2 s of the run: " + "; ".join(
        "%s %s" % (name, values) for name, values in sorted(events.items())))
    if years < 2:
        fail("the run shows year %d after 3 seconds" % years)
    for name in ("Time t, simulated years", "Prey N", "Predator P"):
        heard = [value for value in events.get(name, []) if value]
        if not heard:
            fail("%s announced no value during the run" % name)
        if len(heard) > years + 1:
            fail("%s announced %d values in %d years" % (name, len(heard), years))
    step(("F6",), lambda: pause.name == "Resume", "Pause: the button reads Resume")
    paused = text_of(readouts["Time t, simulated years"])
    time.sleep(1.5)
    if text_of(readouts["Time t, simulated years"]) != paused:
        fail("the time went on while paused")
    log("%-14s the time stays at %s" % ("(1.5 s)", paused))
    step(("F6",), lambda: pause.name == "Pause", "Resume: the button reads Pause again")
    dump(main, "The main window during a run")
    step(("F5",), lambda: start_button.name == "Start" and not enabled(start_button),
         "Stop: Start is greyed out until File > New")
    step(("ctrl+g",), lambda: any(f != main and showing(f) for f in frames(app)),
         "Graph: the graph window is open")
    step(("Escape",), lambda: not any(f != main and showing(f) for f in frames(app)),
         "the graph window is closed")

    # Start and Graph pressed through AT-SPI.
    step(("ctrl+n",), lambda: enabled(start_button), "File > New: Start is enabled again")
    start_button.queryAction().doAction(0)
    wait_for(lambda: start_button.name == "Stop", "Start pressed through AT-SPI")
    log("%-14s Start pressed through AT-SPI: the button reads Stop" % "(AT-SPI)")
    graph_button.queryAction().doAction(0)
    graph = wait_for(lambda: next((f for f in frames(app) if f != main and showing(f)), None),
                     "Graph pressed through AT-SPI")
    log("%-14s Graph pressed through AT-SPI: the graph window is open" % "(AT-SPI)")
    plot = named(graph, "Graph of both populations against time")
    dump(graph, "The graph window")
    if plot is None or not plot.description.startswith(
            "Both populations against time over 20 years. Prey hare, in blue: starts at 35, "):
        fail("the plot has no text alternative: %r" % (plot and plot.description))

    # The alternate formulae, chosen from the keyboard: the d edit is heard as the ε edit.
    step(("Escape", "alt+s", "a"),
         lambda: d_edit.name == "Predation efficiency rate (ε), per year",
         "Settings > Use alternate formulae: the d edit is heard as %r" %
         "Predation efficiency rate (ε), per year")
    keys("ctrl+q")
    stopped(process, "Ctrl+Q")
    log("%-14s File > Exit: the program ended with status 0" % "ctrl+q")


def german():
    process, app = start({"LANG": "de_DE.UTF-8"})
    main = frames(app)[0]
    if main.name != "Biologiesimulation: Räuber-Beute-Modell":
        fail("the German main window is called %r" % main.name)
    menu = find(main, pyatspi.ROLE_MENU_ITEM, "Datei")
    if menu is None:
        fail("no menu Datei")
    shots = os.environ.get("FAUVELIN_E2E_SHOTS")

    def screenshot(name):
        if shots:
            os.makedirs(shots, exist_ok=True)
            subprocess.run(["import", "-window", "root", os.path.join(shots, name)], check=True)

    find(main, pyatspi.ROLE_PUSH_BUTTON, "Start").queryAction().doAction(0)
    stop = wait_for(lambda: find(main, pyatspi.ROLE_PUSH_BUTTON, "Stopp"), "Stopp on the run")
    time.sleep(2.5)
    dump(main, "Das Hauptfenster während eines Laufs")
    screenshot("german-main.png")
    find(main, pyatspi.ROLE_PUSH_BUTTON, "Grafik").queryAction().doAction(0)
    graph = wait_for(lambda: next((f for f in frames(app) if f != main and showing(f)), None),
                     "the German graph window")
    plot = named(graph, "Diagramm beider Populationen über der Zeit")
    if plot is None or not plot.description.startswith("Beide Populationen im Lauf von 20 Jahren"):
        fail("the German plot has no German text alternative")
    dump(graph, "Das Grafikfenster")
    time.sleep(0.5)
    screenshot("german-graph.png")
    stop.queryAction().doAction(0)
    keys("Escape", "ctrl+q")
    stopped(process, "Strg+Q")


def spanish():
    process, app = start({"LANG": "es_ES.UTF-8"})
    main = frames(app)[0]
    if main.name != "Simulación biológica: modelo depredador-presa":
        fail("the Spanish main window is called %r" % main.name)
    if find(main, pyatspi.ROLE_MENU_ITEM, "Archivo") is None:
        fail("no menu Archivo")
    shots = os.environ.get("FAUVELIN_E2E_SHOTS")

    def screenshot(name):
        if shots:
            os.makedirs(shots, exist_ok=True)
            subprocess.run(["import", "-window", "root", os.path.join(shots, name)], check=True)

    find(main, pyatspi.ROLE_PUSH_BUTTON, "Iniciar").queryAction().doAction(0)
    stop = wait_for(lambda: find(main, pyatspi.ROLE_PUSH_BUTTON, "Detener"), "Detener on the run")
    time.sleep(2.5)
    dump(main, "La ventana principal durante una simulación")
    screenshot("spanish-main.png")
    find(main, pyatspi.ROLE_PUSH_BUTTON, "Gráfica").queryAction().doAction(0)
    graph = wait_for(lambda: next((f for f in frames(app) if f != main and showing(f)), None),
                     "the Spanish graph window")
    plot = named(graph, "Gráfica de ambas poblaciones frente al tiempo")
    if plot is None or not plot.description.startswith(
            "Ambas poblaciones frente al tiempo a lo largo de 20 años"):
        fail("the Spanish plot has no Spanish text alternative")
    dump(graph, "La ventana de la gráfica")
    time.sleep(0.5)
    screenshot("spanish-graph.png")
    stop.queryAction().doAction(0)
    keys("Escape", "ctrl+q")
    stopped(process, "Ctrl+Q")


if __name__ == "__main__":
    english()
    german()
    spanish()
    if os.environ.get("FAUVELIN_ATSPI_DUMP"):
        with open(os.environ["FAUVELIN_ATSPI_DUMP"], "w", encoding="utf-8") as out:
            out.write("\n".join(DUMP) + "\n")
    print("AT-SPI run passed")
