// Our generator beside three npm generators on the same word sets and board
// sizes. Every system makes the puzzles of a case in a process of its own
// (bench/peers/peer_runner.cpp for ours and for the bare placement scan,
// peer.mjs for the npm generators), warm, timed inside the process around
// the generation call; all processes run pinned to the same cores. A run is
// ROUNDS rounds; in each, every case runs every system once, in an order
// turned by one place per round, and the ratio of each system to ours is
// taken within the round. Every board made is read by one checker here,
// the same for every system, for a placed word that reads more than once.
// Usage: node compare.mjs RUNNER NODE_MODULES_DIR OUT_JSON [ROUNDS] [CORES]
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const [runner, installDir, outJson, roundsArg, coresArg] = process.argv.slice(2);
const rounds = Math.max(1, Number(roundsArg || 10));
const cores = coresArg || '0,1';
const here = path.dirname(fileURLToPath(import.meta.url));
const setsFile = path.resolve(installDir, 'sets.json');
fs.writeFileSync(setsFile, execFileSync(runner, ['sets', '2000'], { maxBuffer: 1 << 30 }));
const cases = JSON.parse(fs.readFileSync(setsFile, 'utf8'));

const ours = 'Lumarro';
const limit = 'scan only (limit)';
const peers = ['@sbj42/word-search-generator', '@blex41/word-search', 'wordsearch'];
const systems = [ours, limit, ...peers];

function runSystem(s, k) {
  const args = s === ours || s === limit
    ? [runner, 'run', s === ours ? 'Lumarro' : 'scan', String(k), setsFile]
    : [process.execPath, path.join(here, 'peer.mjs'), s, String(k), setsFile, installDir];
  return JSON.parse(execFileSync('taskset', ['-c', cores, ...args], { maxBuffer: 1 << 30 }).toString());
}

// The different sets of cells that read `word` in the eight directions.
function readings(rows, word) {
  const seen = new Set();
  const n = word.length, h = rows.length, w = rows[0].length;
  for (let r = 0; r < h; r++)
    for (let c = 0; c < w; c++) {
      if (rows[r][c] !== word[0]) continue;
      for (const [dx, dy] of [[1, 0], [-1, 0], [0, 1], [0, -1], [1, 1], [-1, -1], [1, -1], [-1, 1]]) {
        const ec = c + dx * (n - 1), er = r + dy * (n - 1);
        if (ec < 0 || ec >= w || er < 0 || er >= h) continue;
        let k = 1;
        while (k < n && rows[r + dy * k][c + dx * k] === word[k]) k++;
        if (k < n) continue;
        const a = r * w + c, b = er * w + ec;
        seen.add(Math.min(a, b) + ',' + Math.max(a, b));
      }
    }
  return seen.size;
}

const sorted = (xs) => [...xs].sort((a, b) => a - b);
const quantile = (xs, q) => { const s = sorted(xs); return s[Math.min(s.length - 1, Math.floor(q * s.length))]; };
const mean = (xs) => xs.reduce((a, b) => a + b, 0) / xs.length;

// results[k][s]: one entry per round.
const results = cases.map(() => Object.fromEntries(systems.map((s) => [s, []])));
for (let round = 0; round < rounds; round++) {
  for (const [k, c] of cases.entries()) {
    for (let j = 0; j < systems.length; j++) {
      const s = systems[(j + round) % systems.length];
      const out = runSystem(s, k);
      let placed = 0, twice = 0;
      out.boards.forEach((board, i) => {
        const rows = board.split('/');
        placed += out.placed[i].length;
        if (out.placed[i].some((word) => readings(rows, word) > 1)) twice++;
      });
      results[k][s].push({ ms: out.ms, mean: mean(out.ms), median: quantile(out.ms, 0.5),
                           puzzles: out.ms.length, placed, twice });
    }
    process.stderr.write(`\rround ${round + 1} of ${rounds}, case ${k + 1} of ${cases.length}   `);
  }
}
process.stderr.write('\n');

const report = [];
const fix = (x, d = 3) => x.toFixed(d);
for (const [k, c] of cases.entries()) {
  console.log(`\n${c.name}: ${rounds} rounds, ${c.asked} words asked`);
  console.log('system                          mean ms  median ms   p90 ms   x ours (mean)          ' +
              'x ours (median)        placed/asked  reads twice  puzzles/round');
  for (const s of systems) {
    const runs = results[k][s];
    const all = runs.flatMap((r) => r.ms);
    const puzzles = runs.reduce((a, r) => a + r.puzzles, 0);
    const ratio = (field) => {
      const xs = runs.map((r, i) => r[field] / results[k][ours][i][field]);
      return { median: quantile(xs, 0.5), min: Math.min(...xs), max: Math.max(...xs) };
    };
    const row = {
      case: c.name, system: s, rounds, puzzles,
      mean_ms: mean(all), median_ms: quantile(all, 0.5), p90_ms: quantile(all, 0.9),
      ratio_mean: ratio('mean'), ratio_median: ratio('median'),
      placed_per_puzzle: runs.reduce((a, r) => a + r.placed, 0) / puzzles, asked: c.asked,
      reads_twice_share: runs.reduce((a, r) => a + r.twice, 0) / puzzles,
    };
    report.push(row);
    const r = (x) => `${fix(x.median, 2)} (${fix(x.min, 2)}-${fix(x.max, 2)})`.padEnd(22);
    console.log(`${s.padEnd(30)} ${fix(row.mean_ms).padStart(8)} ${fix(row.median_ms).padStart(10)} ` +
                `${fix(row.p90_ms).padStart(8)}   ${r(row.ratio_mean)} ${r(row.ratio_median)} ` +
                `${fix(row.placed_per_puzzle, 1).padStart(8)}/${c.asked}  ` +
                `${fix(100 * row.reads_twice_share, 1).padStart(8)} %  ${String(Math.round(puzzles / rounds)).padStart(10)}`);
  }
}
fs.writeFileSync(outJson, JSON.stringify(report, null, 1) + '\n');
console.log(`\nThe table as JSON: ${outJson}`);
