#!/usr/bin/env python3
"""Writes the milestone tables (resources/Scripts/Data/0.txt ... 21.txt).

Every business keeps the same first 200 levels (the first hour is tuned on them). Past them a
row every 25 levels multiplies profit so that, level for level, the milestones give back a share
BETA of the digits the level price climbs (0.477 * p2 digits a level): below one half, income
settles after a few exchanges; above it, every exchange lifts the next further. The rows run
until a level costs about 10^PRICE_DIGITS. The speed rows stop at level 1000.
"""
import math
import os
import sys

# BETA by the digits of the level price: (price digits, share), linear in between.
def schedule(text):
    return [tuple(map(float, p.split(":"))) for p in text.split(",")]


BETA = schedule(os.environ.get("BETA", "30:0.52,80:0.17,1400:0.12"))
# Ancient life's businesses (10-19) follow a schedule of their own. Its shares are exact (rows are
# skipped rather than rounded up to a doubling, see SPARSE_FROM_ANCIENT): a share held near 0.3 up
# to 10^300 and easing to 0.22 keeps every exchange a little ahead of the last without running to
# the largest number the game holds.
BETA_ANCIENT = schedule(os.environ.get("BETA_ANCIENT", "30:0.55,80:0.35,300:0.30,1850:0.22"))


def beta_at(digits, BETA=BETA):
    if digits <= BETA[0][0]:
        return BETA[0][1]
    for (d0, b0), (d1, b1) in zip(BETA, BETA[1:]):
        if digits <= d1:
            return b0 + (b1 - b0) * (digits - d0) / (d1 - d0)
    return BETA[-1][1]
PRICE_DIGITS = int(os.environ.get("PRICE_DIGITS", "1400"))
SPARSE_FROM = float(os.environ.get("SPARSE_FROM", "1e9"))
# Past 10^80 a doubling every 25 levels would give a slow business several times its share.
SPARSE_FROM_ANCIENT = float(os.environ.get("SPARSE_FROM_ANCIENT", "80"))
# Ancient life climbs faster (its angel upgrades triple every layer), so its tracks run further.
PRICE_DIGITS_ANCIENT = int(os.environ.get("PRICE_DIGITS_ANCIENT", "1850"))
# p2 of each business, as the catalogue fixes them.
P2 = [0.0677, 0.1398, 0.131, 0.122, 0.1133, 0.1044, 0.0953, 0.0869, 0.077, 0.0677,
      0.0488, 0.1906, 0.0677, 0.1739, 0.0861, 0.1424, 0.1222, 0.157, 0.1044, 0.4315]

EARLY = [(25, "speed", -2), (50, "profit", 3), (75, "profit", 3), (100, "speed", -2), (125, "profit", 3),
         (150, "profit", 3), (175, "profit", 3), (200, "speed", -2)]
SPEED_FROM, SPEED_TO = 400, 1000


def business_rows(p2, beta, price_digits, sparse_from):
    rate = math.log10(3) * p2
    rows = list(EARLY)
    have = 0.0  # digits given past level 200
    target = 0.0
    end = int(math.ceil(price_digits / rate / 100.0)) * 100
    level = 200
    while level < end:
        # A row every 25 levels: the next goal is never far away.
        step = 25
        level += step
        if SPEED_FROM <= level <= SPEED_TO and level % 200 == 0:
            target += beta_at(rate * level, beta) * rate * step
            rows.append((level, "speed", -2))
            have += math.log10(2)
            continue
        target += beta_at(rate * level, beta) * rate * step
        want = target - have
        if rate * level > sparse_from and want < math.log10(2):
            # Past SPARSE_FROM digits a share below a doubling every 25 levels skips rows.
            continue
        m = max(2, int(round(10 ** want)))
        rows.append((level, "profit", m))
        have += math.log10(m)
    rows.append((end + 100, "end", 1))
    return rows


def theme_rows():
    rows = []
    with open(os.path.join(os.path.dirname(__file__), "theme-track-early.txt")) as f:
        for line in f.read().split("\n"):
            g, kind, m = line.split("=")
            if kind != "end":
                rows.append((int(g), kind, int(m)))
    level = rows[-1][0]
    while level < 60000:
        level += 500
        rows.append((level, "profit", 3))
    rows.append((level + 500, "end", 1))
    return rows


def write(path, rows):
    with open(path, "w") as f:
        f.write("\n".join("%d=%s=%d" % r for r in rows))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "resources", "Scripts", "Data")
    for b, p2 in enumerate(P2):
        write(os.path.join(out, "%d.txt" % b), business_rows(p2, BETA, PRICE_DIGITS, SPARSE_FROM) if b < 10 else business_rows(p2, BETA_ANCIENT, PRICE_DIGITS_ANCIENT, SPARSE_FROM_ANCIENT))
    for k in (20, 21):
        write(os.path.join(out, "%d.txt" % k), theme_rows())


if __name__ == "__main__":
    main()
