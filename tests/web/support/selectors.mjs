// The page's names that the suite finds things by, in one place: the
// frame and picture of each window, the menus, the about box, the page
// "Koniec" leaves.
export const windowFrame = (id = 0) => `#drelot-window-${id}`;
export const canvas = (id = 0) => `#drelot-canvas-${id}`;
export const menuBarItems = '[role=menubar] .top > [role=menuitem]';
export const openMenu = '[role=menu]:not([hidden])';
// The about box's element, made or not, shown or not; then shown, and its buttons.
export const dialog = 'dialog';
export const aboutBox = 'dialog[open]';
export const aboutBoxOk = 'dialog[open] button.default';
export const aboutBoxClose = 'dialog[open] .caption .close';
export const endedPage = 'main.ended';
export const startAgainLink = 'main.ended a';
