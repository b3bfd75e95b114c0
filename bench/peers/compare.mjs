// Runs our generator and three npm generators interleaved, puzzle by puzzle,
// on the same word sets and board sizes, and prints per system: median and
// p90 process CPU ms per puzzle, the ratio to ours, the words placed of the
// words asked, and the share of puzzles where a placed word reads twice.
// Usage: node compare.mjs RUNNER NODE_MODULES_DIR [PUZZLES]
import { spawn, execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import path from 'node:path';
import readline from 'node:readline';

const [runner, installDir, puzzlesArg] = process.argv.slice(2);
const puzzles = Number(puzzlesArg || 500);
const warmup = 20;
const require = createRequire(path.resolve(installDir, 'package.json'));
const sbj42 = require('@sbj42/word-search-generator');
const Blex41 = require('@blex41/word-search');
const wordsearch = require('wordsearch');

const cases = JSON.parse(execFileSync(runner, ['sets', String(puzzles)], { maxBuffer: 1 << 28 }).toString());

// Counts the different sets of cells that read `word` in the eight directions.
function readings(grid, rows, cols, word) {
  const seen = new Set();
  const n = word.length;
  for (let r = 0; r < rows; r++)
    for (let c = 0; c < cols; c++) {
      if (grid[r][c] !== word[0]) continue;
      for (const [dx, dy] of [[1, 0], [-1, 0], [0, 1], [0, -1], [1, 1], [-1, -1], [1, -1], [-1, 1]]) {
        const ec = c + dx * (n - 1), er = r + dy * (n - 1);
        if (ec < 0 || ec >= cols || er < 0 || er >= rows) continue;
        let k = 1;
        while (k < n && grid[r + dy * k][c + dx * k] === word[k]) k++;
        if (k < n) continue;
        const a = r * cols + c, b = er * cols + ec;
        seen.add(Math.min(a, b) + ',' + Math.max(a, b));
      }
    }
  return seen.size;
}

function readsTwice(grid, size, placed) {
  const up = grid.map((row) => row.map((ch) => ch.toUpperCase()));
  return placed.some((w) => readings(up, size, size, w.toUpperCase()) > 1);
}

function cpuMs(f) {
  const t0 = process.cpuUsage();
  const out = f();
  const d = process.cpuUsage(t0);
  return [(d.user + d.system) / 1000, out];
}

// Each peer builds one puzzle; check and word count are outside the timing.
const peers = {
  '@sbj42/word-search-generator': (words, size) => {
    const [ms, p] = cpuMs(() => sbj42.generate({ words, width: size, height: size, minLength: 3 }));
    const grid = [];
    for (let r = 0; r < size; r++) grid.push(p.grid.slice(r * size, r * size + size));
    return { ms, placed: p.words.length, twice: readsTwice(grid, size, p.words) };
  },
  '@blex41/word-search': (words, size, asked) => {
    const [ms, ws] = cpuMs(() => new Blex41({ cols: size, rows: size, dictionary: words, maxWords: asked,
                                                upperCase: true, diacritics: true }));
    return { ms, placed: ws.words.length, twice: readsTwice(ws.grid, size, ws.words.map((w) => w.clean)) };
  },
  // It takes lower-case words of a to z only and drops any other word, which
  // counts here as not placed.
  wordsearch: (words, size) => {
    const lower = words.map((w) => w.toLowerCase());
    const [ms, p] = cpuMs(() => wordsearch(lower, size, size));
    const placed = lower.filter((w) => /^[a-z]+$/.test(w) && !p.unplaced.includes(w));
    return { ms, placed: placed.length, twice: readsTwice(p.grid, size, placed) };
  },
};

const ours = spawn(runner, ['serve', String(puzzles)], { stdio: ['pipe', 'pipe', 'inherit'] });
const lines = readline.createInterface({ input: ours.stdout })[Symbol.asyncIterator]();
async function runOurs(k, i) {
  ours.stdin.write(`${k} ${i}\n`);
  const { value } = await lines.next();
  const [ms, placed, twice] = value.trim().split(' ').map(Number);
  return { ms, placed, twice: twice === 1 };
}

const quantile = (xs, q) => {
  const s = [...xs].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.floor(q * s.length))];
};

const systems = ['Lumarro', ...Object.keys(peers)];
for (const [k, c] of cases.entries()) {
  const stats = Object.fromEntries(systems.map((s) => [s, { ms: [], placed: 0, twice: 0 }]));
  for (let i = -warmup; i < puzzles; i++) {
    const set = c.sets[Math.max(i, 0) % c.sets.length];
    // The order of the systems turns with every puzzle.
    for (let j = 0; j < systems.length; j++) {
      const s = systems[(j + Math.max(i, 0)) % systems.length];
      const r = s === 'Lumarro' ? await runOurs(k, Math.max(i, 0)) : peers[s](set, c.size, c.asked);
      if (i < 0) continue;
      stats[s].ms.push(r.ms);
      stats[s].placed += r.placed;
      stats[s].twice += r.twice ? 1 : 0;
    }
  }
  const ourMedian = quantile(stats.Lumarro.ms, 0.5);
  console.log(`\n${c.name}: ${puzzles} puzzles, ${c.asked} words asked`);
  console.log('system                          median ms   p90 ms   x ours   placed/asked   reads twice');
  for (const s of systems) {
    const st = stats[s];
    const med = quantile(st.ms, 0.5);
    console.log(
      `${s.padEnd(30)} ${med.toFixed(3).padStart(10)} ${quantile(st.ms, 0.9).toFixed(3).padStart(8)} ` +
        `${(med / ourMedian).toFixed(2).padStart(8)} ${(st.placed / puzzles).toFixed(1).padStart(8)}/${c.asked}` +
        `${((100 * st.twice) / puzzles).toFixed(1).padStart(12)} %`);
  }
}
ours.stdin.end();
