#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser edition in a real browser: headless Chromium driven by WebDriver. The page's CSV
against fauvelin-export's, the keyboard path, lessons opened, saved and shared as a link, the
page in German, and axe-core's WCAG 2.1 A and AA rules.

Usage: page_test.py WEB_FOLDER FAUVELIN_EXPORT
"""
import functools
import http.server
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import threading
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

HERE = pathlib.Path(__file__).resolve().parent
TOP = HERE.parent.parent
WEB = pathlib.Path(sys.argv[1]).resolve() if __name__ == "__main__" else None
EXPORT = sys.argv[2] if __name__ == "__main__" else None
TABLE = json.loads((HERE / "cases.json").read_text(encoding="utf-8"))
# glibc's exp, log and pow without FMA, as WebAssembly's C library computes them.
WAIT = 20


def browser(languages="en-US,en", downloads=None):
    options = webdriver.ChromeOptions()
    flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             "--window-size=1024,768", "--user-data-dir=" + tempfile.mkdtemp(prefix="fvl-chromium-")]
    if os.geteuid() == 0:
        flags.append("--no-sandbox")
    for flag in flags:
        options.add_argument(flag)
    prefs = {"intl.accept_languages": languages}
    if downloads:
        prefs.update({"download.default_directory": str(downloads), "download.prompt_for_download": False})
    options.add_experimental_option("prefs", prefs)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    if downloads:
        driver.execute_cdp_cmd("Page.setDownloadBehavior", {"behavior": "allow", "downloadPath": str(downloads)})
    return driver


def load(driver, address):
    driver.get(address)
    WebDriverWait(driver, WAIT).until(
        lambda d: d.execute_script("return document.body.dataset.ready") == "yes")


def page_address(fragment=""):
    return (WEB / "index.html").as_uri() + fragment


def export(arguments, env=None):
    return subprocess.run([EXPORT] + arguments, check=True, capture_output=True,
                          env={**os.environ, "LC_ALL": "C", **(env or {})}).stdout.decode("utf-8")


def observed_table(lesson):
    """The observed counts of a lesson as a teacher pastes them: calendar years, hares and lynx."""
    first, rows = 0, []
    for line in (TOP / lesson).read_text(encoding="utf-8").splitlines():
        key, _, value = (part.strip() for part in line.partition("="))
        if key == "observed-first-year":
            first = float(value)
        elif key == "observed":
            t, *counts = (cell.strip() for cell in value.split(","))
            rows.append(",".join(["%g" % (first + float(t))] + counts))
    return "year,hares,lynx\n" + "\n".join(rows) + "\n"


def export_arguments(case, scratch=None):
    p = {**TABLE["sample"], **case["panel"]}
    args = ["--sample", "--prey", str(p["prey"]), "--prey-growth", str(p["preyGrowth"]),
            "--predator", str(p["predator"]), "--predator-death", str(p["predatorDeath"]),
            "--predation", str(p["predation"]), "--predator-growth", str(p["predatorGrowth"]),
            "--years", str(p["years"])]
    if p["logistic"]:
        args += ["--logistic", "--capacity", str(p["capacity"])]
    if p["alternate"]:
        args += ["--alternate"]
    if p["saturating"]:
        args += ["--holling", str(p["handlingTime"])]
    if p["harvest"]:
        args += ["--harvest-prey", str(p["preyHarvest"]), "--harvest-predator", str(p["predatorHarvest"])]
    if case.get("seed"):
        args += ["--stochastic", case["seed"]]
    if case.get("reference"):
        args += ["--reference"]
    if case.get("fit"):
        table = pathlib.Path(scratch) / "observed.csv"
        table.write_text(observed_table(case["fit"]), encoding="utf-8")
        args += ["--observed", str(table), "--fit"]
    return args + ["--every", str(case.get("every", 1)), "--csv", "-"]


# Fills the panel as a user types it, in the page's language, and sets the settings.
FILL = """
const [p, seed, reference] = arguments;
const set = (key, value) => { document.querySelector('[data-key="' + key + '"]').value = value; };
const text = v => Fvl.i18n.editText(v);
for (const [key, name] of [["logistic", "logistic"], ["alternate", "alternate"],
                           ["saturating", "saturating"], ["harvest", "harvest"]]) {
    const box = document.getElementById(key);
    box.checked = p[name];
    box.dispatchEvent(new Event("change"));
}
set("prey", text(p.prey)); set("prey-growth", text(p.preyGrowth)); set("capacity", text(p.capacity));
set("predator", text(p.predator)); set("predator-death", text(p.predatorDeath));
set("predation", text(p.predation)); set("predator-growth", text(p.predatorGrowth));
set("handling-time", text(p.handlingTime)); set("prey-harvest", text(p.preyHarvest));
set("predator-harvest", text(p.predatorHarvest)); set("years", String(p.years));
document.getElementById("stochastic").checked = seed !== "";
document.getElementById("seed").value = seed;
document.getElementById("reference").checked = reference;
document.getElementById("observations").value = "";
"""

# Pastes a table of observed counts into the box and fits the numbers the page offers first.
FIT = """
const box = document.getElementById("observations");
box.value = arguments[0];
box.dispatchEvent(new Event("change"));
document.getElementById("fit-button").click();
return document.getElementById("fit-result").textContent;
"""


class Page(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.downloads = pathlib.Path(tempfile.mkdtemp(prefix="fvl-downloads-"))
        cls.driver = browser(downloads=cls.downloads)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        shutil.rmtree(cls.downloads, ignore_errors=True)

    def setUp(self):
        load(self.driver, page_address())

    def js(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def text(self, element_id):
        return self.driver.find_element(By.ID, element_id).text

    def value(self, key):
        return self.js('return document.querySelector(\'[data-key="%s"]\').value' % key)

    def wait(self, condition, what):
        WebDriverWait(self.driver, WAIT, poll_frequency=0.05).until(lambda d: condition(), what)

    def test_csv_is_fauvelin_exports_for_every_case(self):
        for case in TABLE["cases"]:
            with self.subTest(case["name"]):
                panel = {**TABLE["sample"], **case["panel"]}
                self.js(FILL, panel, case.get("seed", ""), bool(case.get("reference")))
                if case.get("fit"):
                    self.assertTrue(self.js(FIT, observed_table(case["fit"])).startswith("Fitted: sum of squares"))
                    self.assertIn("Observed counts: 21 rows", self.text("plot-description"))
                page = self.js("return Fvl.app.csv(arguments[0])", case.get("every", 1))
                self.assertTrue(page)
                with tempfile.TemporaryDirectory() as scratch:
                    self.assertEqual(page, export(export_arguments(case, scratch)))

    def test_a_bad_table_of_observations_is_refused_with_its_line_and_reason(self):
        self.driver.find_element(By.ID, "graph").click()
        for table, message in [
                ("t,prey,predator\n0,30,4\n1,many,6\n",
                 '"the table of observations", line 3: "many" is not a number.'),
                ("year;hares\n1900;30\n1899;47\n",
                 '"the table of observations", line 3: the time goes backwards or repeats ("1899;47"): '
                 'each row must come after the one before.'),
                ("t,prey,predator\n0,,\n", '"the table of observations": it has times but no counts of either species.')]:
            with self.subTest(table):
                self.assertEqual(self.js(FIT, table), message)
                self.assertEqual(self.js("return document.activeElement.id"), "observations")
                self.assertEqual(self.value("prey-growth"), "0.55")

    def press_on(self, element_id, key=Keys.ENTER):
        """Tabs through the page from the top until the control has the focus, then presses."""
        self.js("document.activeElement && document.activeElement.blur(); window.scrollTo(0, 0)")
        body = self.driver.find_element(By.TAG_NAME, "body")
        body.click()
        for _ in range(120):
            ActionChains(self.driver).send_keys(Keys.TAB).perform()
            if self.js("return document.activeElement.id") == element_id:
                ActionChains(self.driver).send_keys(key).perform()
                return
        self.fail("the keyboard never reaches #" + element_id)

    def readout_time(self):
        text = self.text("read-t")
        return int(text) if text else -1

    def test_keyboard_path(self):
        self.js("document.getElementById('prey').value = '1'")
        self.press_on("sample")
        self.assertEqual(self.value("prey"), "35")
        self.js("document.getElementById('interval').value = '0.1'")
        self.press_on("start")
        self.wait(lambda: self.text("start") == "Stop", "Start becomes Stop")
        self.wait(lambda: self.readout_time() >= 2, "the readouts reach year 2")
        self.assertEqual(self.js("return document.getElementById('readouts').getAttribute('aria-live')"), "polite")
        self.press_on("pause")
        self.wait(lambda: self.text("pause") == "Resume", "Pause becomes Resume")
        paused_at = self.readout_time()
        self.press_on("pause")
        self.wait(lambda: self.text("pause") == "Pause", "Resume becomes Pause")
        self.wait(lambda: self.readout_time() > paused_at, "the run goes on after Resume")
        self.press_on("start")
        self.wait(lambda: self.text("start") == "Start", "Stop ends the run")
        self.assertFalse(self.driver.find_element(By.ID, "pause").is_enabled())

        self.press_on("graph")
        self.wait(lambda: self.driver.find_element(By.ID, "graph-section").is_displayed(), "the graph shows")
        self.assertIn("20 years", self.text("plot-description"))
        self.press_on("phase-view")
        self.assertEqual(self.driver.find_element(By.ID, "phase-view").get_attribute("aria-pressed"), "true")
        self.assertIn("equilibrium N* = 30", self.text("plot-description"))
        before = self.text("plot-description")
        self.press_on("time-view")
        self.press_on("slider-prey-growth", Keys.ARROW_RIGHT)
        self.assertNotEqual(self.value("prey-growth"), "0.55")
        self.assertNotEqual(self.text("plot-description"), before)

    def test_a_rule_names_its_message_and_focuses_its_edit(self):
        self.js("document.getElementById('predator-death').value = '0'")
        self.driver.find_element(By.ID, "graph").click()
        self.assertEqual(self.text("message"), "Predator death rate must be greater than 0")
        self.assertEqual(self.js("return document.activeElement.id"), "predator-death")
        self.assertTrue(self.driver.find_element(By.ID, "graph-section").get_attribute("hidden"))

    def test_kept_runs_and_the_stochastic_run_show_on_the_graph(self):
        self.driver.find_element(By.ID, "graph").click()
        self.driver.find_element(By.ID, "keep").click()
        self.js("document.getElementById('prey').value = '50'")
        self.js("document.getElementById('stochastic').checked = true; document.getElementById('seed').value = '7'")
        self.driver.find_element(By.ID, "graph").click()
        self.assertIn("Kept runs: 1.", self.text("plot-description"))
        self.assertTrue(self.text("captions").endswith("stochastic run, seed 7"))
        self.driver.find_element(By.ID, "clear-kept").click()
        self.assertNotIn("Kept runs", self.text("plot-description"))

    def saved_lesson(self):
        for old in self.downloads.iterdir():
            old.unlink()
        self.driver.find_element(By.ID, "save").click()
        self.wait(lambda: any(f.suffix == ".fvl" for f in self.downloads.iterdir()), "the lesson is saved")
        return next(f for f in self.downloads.iterdir() if f.suffix == ".fvl")

    def test_lessons_open_save_and_travel_in_the_address(self):
        for name in ["hare-and-lynx.fvl", "volterra-principle-harvest.fvl", "paradox-of-enrichment-high-capacity.fvl",
                     "hare-and-lynx-pelts.fvl"]:
            with self.subTest(name):
                lesson = TOP / "lessons" / name
                self.driver.find_element(By.ID, "open-file").send_keys(str(lesson))
                self.wait(lambda: self.js("return Fvl.app.lessonText()") is not None and
                          self.js("return document.getElementById('lesson-title').textContent") != "",
                          "the lesson opens")
                # What the page saves is what the desktop program saves of the same lesson.
                desktop = export(["--open", str(lesson), "--save", "-"])
                saved = self.saved_lesson()
                self.assertEqual(saved.read_text(encoding="utf-8"), desktop)
                # And the desktop program runs it as the page does.
                self.assertEqual(export(["--open", str(saved), "--csv", "-"]), self.js("return Fvl.app.csv(1)"))
                # The link holds the lesson: the page opened from it has the same panel.
                address = self.js("return Fvl.app.share()")
                load(self.driver, address)
                self.assertEqual(self.js("return Fvl.app.lessonText()"), desktop)
                load(self.driver, page_address())

    def test_a_broken_lesson_is_refused_with_its_line(self):
        self.js("Fvl.app.openText(arguments[0], 'broken.fvl')", "Fauvelin lesson 1.0\nprey = many\n")
        self.assertEqual(self.text("message"), '"broken.fvl", line 2: prey must be a number, not "many".')
        self.assertEqual(self.value("prey"), "35")
        # An observed row the core's reader refuses names its own line in the lesson.
        pelts = (TOP / "lessons" / "hare-and-lynx-pelts.fvl").read_text(encoding="utf-8")
        line = pelts.splitlines().index("observed = 5, 20.6, 41.7") + 1
        self.js("Fvl.app.openText(arguments[0], 'pelts.fvl')", pelts.replace("observed = 5, 20.6,", "observed = 5, -20.6,"))
        self.assertEqual(self.text("message"), '"pelts.fvl", line %d: a count cannot be negative ("-20.6").' % line)

    def test_no_request_leaves_the_page(self):
        self.driver.find_element(By.ID, "graph").click()
        addresses = self.js("return performance.getEntriesByType('resource').map(e => e.name)")
        self.assertTrue(all(a.startswith("file://") or a.startswith("data:") for a in addresses), addresses)

    def test_axe_core_finds_no_wcag_violations(self):
        axe = (WEB / ".test-tools" / "node_modules" / "axe-core" / "axe.min.js").read_text(encoding="utf-8")
        self.js(axe)
        self.driver.find_element(By.ID, "graph").click()
        for view in ["time-view", "phase-view"]:
            with self.subTest(view):
                self.driver.find_element(By.ID, view).click()
                result = self.driver.execute_async_script(
                    "const done = arguments[0]; axe.run(document, {runOnly: "
                    "['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa']}).then(r => done(r.violations.map("
                    "v => v.id + ': ' + v.nodes.map(n => n.target.join(' ')).join(', '))))")
                self.assertEqual(result, [])


class German(unittest.TestCase):
    def test_the_page_speaks_the_browsers_language(self):
        driver = browser("de-DE,de")
        try:
            load(driver, page_address())
            js = driver.execute_script
            self.assertEqual(js("return document.getElementById('language').value"), "de")
            self.assertEqual(js("return document.documentElement.lang"), "de")
            self.assertEqual(driver.find_element(By.ID, "graph").text, "Grafik")
            self.assertEqual(js("return document.getElementById('prey-growth').value"), "0,55")
            js("document.getElementById('prey-growth').value = '-0,5'")
            driver.find_element(By.ID, "graph").click()
            self.assertEqual(driver.find_element(By.ID, "message").text,
                             js("return FAUVELIN_LANGUAGES.de['ParameterRules\\u0004Prey growth rate must be greater than 0']"))
            # The core's reason for a bad table, in German, with the page's name for the box.
            self.assertEqual(js(FIT, "Jahr;Hasen\n1900;30\n1901;viele\n"),
                             "„die Tabelle der Beobachtungen“, Zeile 3: „viele“ ist keine Zahl.")
            js("document.getElementById('prey-growth').value = '0,6'")
            driver.find_element(By.ID, "graph").click()
            self.assertIn("20 Jahre", driver.find_element(By.ID, "plot-description").text)
            # The menu goes back to English, the numbers with it.
            js("const menu = document.getElementById('language'); menu.value = 'en'; menu.dispatchEvent(new Event('change'))")
            self.assertEqual(js("return document.getElementById('prey-growth').value"), "0.6")
            self.assertEqual(driver.find_element(By.ID, "graph").text, "Graph")
        finally:
            driver.quit()


class StaticServer(unittest.TestCase):
    def test_the_folder_works_from_a_static_server(self):
        requests = []

        class Handler(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *arguments):
                requests.append(self.path)

        handler = functools.partial(Handler, directory=str(WEB))
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        driver = browser()
        try:
            load(driver, "http://127.0.0.1:%d/" % server.server_address[1])
            driver.find_element(By.ID, "graph").click()
            self.assertIn("20 years", driver.find_element(By.ID, "plot-description").text)
            # Every file the page asks for is in the folder.
            self.assertIn("/fauvelin-core.js", requests)
            self.assertTrue(all(r == "/" or (WEB / r.lstrip("/")).is_file() for r in requests), requests)
        finally:
            driver.quit()
            server.shutdown()
            server.server_close()


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"] + sys.argv[3:])
