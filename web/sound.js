// The placing sound: a short soft knock when a stone is placed, made with
// the browser's audio (no sound file), played only when the player turned
// it on. The browser's audio takes tens of milliseconds of the page's
// thread to start, so it is started before any stone needs it: when the
// switch is turned on, or, where it was kept on, as soon as the page is
// idle after it opens; the browser lets it sound from the player's first
// click on. The knock itself is made once the stone is drawn, and the stone
// never waits for it. window.fiverowSounds counts the sounds made, and
// window.fiverowSoundStones the stones on the board at each, for the tests.
let audio = null;

function context() {
  const Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return null;
  try {
    audio = audio || new Context();
  } catch (e) { /* no sound where the browser allows none */ }
  return audio;
}

// Started ahead of the first stone, off the path of any click.
function warm() {
  const start = () => context();
  if (window.requestIdleCallback) requestIdleCallback(start, { timeout: 2000 });
  else setTimeout(start, 0);
}

// Let it sound: a browser keeps the audio of a page suspended until the
// player has clicked on it.
function wake() {
  if (audio && audio.state === 'suspended') audio.resume().catch(() => {});
}

function place() {
  requestAnimationFrame(() => setTimeout(knock, 0));
}

function knock() {
  window.fiverowSoundStones = (window.fiverowSoundStones || []).concat(
    document.querySelectorAll('.point[data-stone]').length);
  const a = context();
  if (!a) return;
  try {
    wake();
    const now = a.currentTime, tone = a.createOscillator(), level = a.createGain();
    tone.type = 'triangle';
    tone.frequency.setValueAtTime(420, now);
    tone.frequency.exponentialRampToValueAtTime(180, now + 0.08);
    level.gain.setValueAtTime(0.25, now);
    level.gain.exponentialRampToValueAtTime(0.001, now + 0.12);
    tone.connect(level).connect(a.destination);
    tone.start(now);
    tone.stop(now + 0.13);
    window.fiverowSounds = (window.fiverowSounds || 0) + 1;
  } catch (e) { /* no sound where the browser allows none */ }
}

export const Sound = { place, warm, wake };
