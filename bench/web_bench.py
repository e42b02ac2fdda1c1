#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser edition's speed in headless Chromium: from a slider's change to the repainted
plot for the sample's 20 years (the median of 41 changes; the goal is 16 ms at most), and a
2000-year Euler run in WebAssembly against the native program's (the sample over 2000
years, timed by bench_core_run; the goal is 1.3 times at most).

Usage: web_bench.py WEB_FOLDER [BENCH_CORE_RUN]
"""
import os
import pathlib
import statistics
import subprocess
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

web = pathlib.Path(sys.argv[1]).resolve()
options = webdriver.ChromeOptions()
for flag in ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             "--window-size=1024,768", "--user-data-dir=" + tempfile.mkdtemp(prefix="fvl-bench-")]:
    options.add_argument(flag)
if os.geteuid() == 0:
    options.add_argument("--no-sandbox")
driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
try:
    driver.get((web / "index.html").as_uri())
    WebDriverWait(driver, 60).until(lambda d: d.execute_script("return document.body.dataset.ready") == "yes")
    driver.find_element(By.ID, "graph").click()
    # Each change: the slider's input event runs the model and repaints the canvas; the time
    # ends when the next frame starts, after the canvas has been drawn.
    slider = driver.execute_async_script("""
        const done = arguments[0];
        const slider = document.getElementById('slider-prey-growth');
        const times = [];
        let k = 0;
        function change() {
            const started = performance.now();
            slider.value = String(60 + (k % 2) * 80 - k);
            slider.dispatchEvent(new Event('input'));
            const drawn = performance.now();
            requestAnimationFrame(() => {
                times.push([drawn - started, performance.now() - started]);
                if (++k < 41) setTimeout(change, 0); else done(times);
            });
        }
        change();""")
    run = driver.execute_script("""
        const panel = {prey: 35, preyGrowth: 0.55, capacity: 0, predator: 5, predatorDeath: 0.84,
                       predation: 0.026, predatorGrowth: 0.028, handlingTime: 0, preyHarvest: 0,
                       predatorHarvest: 0, years: 2000, logistic: false, alternate: false,
                       saturating: false, harvest: false};
        const times = [];
        for (let i = 0; i < 9; ++i) {
            const started = performance.now();
            Fvl.core.eulerRun(panel);
            times.push(performance.now() - started);
        }
        return times;""")
finally:
    driver.quit()

drawn = statistics.median(t[0] for t in slider)
framed = statistics.median(t[1] for t in slider)
page_run = statistics.median(run)
print(f"slider change to repainted plot, 20 years: median {drawn:.2f} ms computed and drawn, "
      f"{framed:.2f} ms to the next frame (41 changes; goal 16 ms)")
print(f"2000-year Euler run in WebAssembly: median {page_run:.2f} ms (9 runs)")
if len(sys.argv) > 2:
    native_ms = float(subprocess.run([sys.argv[2]], check=True, capture_output=True, text=True).stdout)
    print(f"2000-year Euler run, native: median {native_ms:.2f} ms (9 runs)")
    print(f"WebAssembly / native: {page_run / native_ms:.2f} (goal 1.3 at most)")
