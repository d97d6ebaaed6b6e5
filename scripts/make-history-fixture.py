#!/usr/bin/env python3
"""Writes a play history of the last 30 days, ending today, into a save folder: for looking at
the progress page and the daily streak. Usage: make-history-fixture.py SAVE_DIR"""
import datetime
import json
import sys

today = datetime.date.today()
records = []
for back in range(29, -1, -1):
    day = today - datetime.timedelta(days=back)
    if back in (12, 13, 20):  # days off
        continue
    plays = (5 if back < 9 else 2) + (back * 7) % 6
    for i in range(plays):
        at = datetime.datetime.combine(day, datetime.time(9 + i, 15)).isoformat()
        mode = ["quiz", "quiz", "arithmetic", "quiz", "riddle", "iq_test"][i % 6]
        growth = 30 - back
        score = {"quiz": 420 + 12 * growth + 20 * i, "arithmetic": 30 + growth,
                 "iq_test": 95 + growth // 2, "riddle": 1}[mode]
        records.append({"at": at, "mode": mode, "category": 0, "test": i % 3, "level": i,
                        "stars": (1 + (i + back) % 3) if mode == "quiz" else 0,
                        "speed": 380 + 10 * growth + 15 * i if mode == "quiz" else 0,
                        "score": score, "seconds": 60 + 7 * i})
with open(sys.argv[1] + "/History.json", "w", encoding="utf-8") as out:
    json.dump({"version": 1, "days": [], "records": records}, out)
