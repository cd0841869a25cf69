// The placing sound: a short soft knock when a stone is placed, made with
// the browser's audio (no sound file), played only when the player turned
// it on. It is made once the stone is drawn: the browser's audio takes a few
// hundred milliseconds to start the first time, and the stone never waits
// for it. window.fiverowSounds counts the sounds made, and
// window.fiverowSoundStones the stones on the board at each, for the tests.
let audio = null;

function place() {
  requestAnimationFrame(() => setTimeout(knock, 0));
}

function knock() {
  window.fiverowSoundStones = (window.fiverowSoundStones || []).concat(
    document.querySelectorAll('.point[data-stone]').length);
  const Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return;
  try {
    audio = audio || new Context();
    const now = audio.currentTime, tone = audio.createOscillator(), level = audio.createGain();
    tone.type = 'triangle';
    tone.frequency.setValueAtTime(420, now);
    tone.frequency.exponentialRampToValueAtTime(180, now + 0.08);
    level.gain.setValueAtTime(0.25, now);
    level.gain.exponentialRampToValueAtTime(0.001, now + 0.12);
    tone.connect(level).connect(audio.destination);
    tone.start(now);
    tone.stop(now + 0.13);
    window.fiverowSounds = (window.fiverowSounds || 0) + 1;
  } catch (e) { /* no sound where the browser allows none */ }
}

export const Sound = { place };
