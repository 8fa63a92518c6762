// The page as an app: a button that puts the game full screen (turned to landscape where the
// browser lets a page do it), and, over a phone held upright, a drawn hint to turn it: the game
// is drawn for a landscape screen.
(() => {
  const style = document.createElement('style');
  style.textContent = `
    #crease-fullscreen { position: fixed; top: 4px; right: 4px; z-index: 5; width: 30px; height: 30px;
      padding: 5px; border: 2px solid rgba(255, 236, 160, 0.7); border-radius: 8px;
      background: rgba(11, 29, 58, 0.55); cursor: pointer; opacity: 0.75; }
    #crease-fullscreen:hover, #crease-fullscreen:focus-visible { opacity: 1; }
    #crease-fullscreen svg { display: block; width: 100%; height: 100%; }
    :fullscreen #crease-fullscreen { display: none; }
    @media (display-mode: fullscreen) { #crease-fullscreen { display: none; } }
    #crease-turn { position: fixed; inset: 0; z-index: 6; display: none; flex-direction: column;
      align-items: center; justify-content: center; gap: 24px; background: #0b1d3a; color: #ffeca0;
      font: 600 24px sans-serif; text-align: center; letter-spacing: 0.04em; }
    #crease-turn svg { width: 60vw; max-width: 260px; }
    @media (orientation: portrait) and (pointer: coarse) { #crease-turn { display: flex; } }
  `;
  document.head.appendChild(style);

  const button = document.createElement('button');
  button.id = 'crease-fullscreen';
  button.type = 'button';
  button.title = 'Full screen';
  button.setAttribute('aria-label', 'Full screen');
  button.innerHTML = '<svg viewBox="0 0 24 24" fill="none" stroke="#ffeca0" stroke-width="2.6" ' +
    'stroke-linecap="round" stroke-linejoin="round"><path d="M3 9V3h6M15 3h6v6M21 15v6h-6M9 21H3v-6"/></svg>';
  button.addEventListener('click', async () => {
    const canvas = document.getElementById('canvas');
    try {
      await document.documentElement.requestFullscreen({ navigationUI: 'hide' });
      if (screen.orientation && screen.orientation.lock) await screen.orientation.lock('landscape');
    } catch (e) {
      // A desktop browser turns nothing; a refused request leaves the page as it was.
    }
    if (canvas) canvas.focus();
  });
  if (document.fullscreenEnabled) document.body.appendChild(button);

  // A phone held upright, an arrow turning it, and the phone on its side with the pitch on it.
  const turn = document.createElement('div');
  turn.id = 'crease-turn';
  turn.setAttribute('role', 'alert');
  turn.innerHTML = `
    <svg viewBox="0 0 200 160" fill="none" stroke-linecap="round" stroke-linejoin="round">
      <rect x="22" y="30" width="52" height="96" rx="9" stroke="#6f86a8" stroke-width="4" stroke-dasharray="7 7"/>
      <path d="M84 40 C 112 18, 146 26, 158 54" stroke="#ffeca0" stroke-width="5"/>
      <path d="M146 50 L 159 57 L 165 42" stroke="#ffeca0" stroke-width="5"/>
      <rect x="86" y="72" width="100" height="56" rx="9" fill="#173a63" stroke="#ffeca0" stroke-width="4"/>
      <rect x="96" y="80" width="80" height="40" rx="3" fill="#2f7d46"/>
      <rect x="132" y="84" width="8" height="32" fill="#d8c58f"/>
      <circle cx="150" cy="96" r="5" fill="#d32f2f"/>
    </svg>
    <div>Turn your phone to play</div>`;
  document.body.appendChild(turn);
})();
