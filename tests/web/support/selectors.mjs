// The page's names that the suite finds things by, in one place, taken
// from the page's structure as the build wrote it (page-structure.mjs): the frame,
// caption and picture of each window, the menus, the about box, the page
// "Koniec" leaves.
import { byId, selectors } from './page-structure.mjs';

export const windowFrame = (id = 0) => byId('window', id);
export const caption = (id = 0) => byId('caption', id);
export const canvas = (id = 0) => byId('canvas', id);
export const menuBarItems = selectors.menuNames;
export const openMenu = selectors.openMenu;
// The about box's element, made or not, shown or not; then shown, and its buttons.
export const dialog = selectors.dialog;
export const aboutBox = selectors.openDialog;
export const aboutBoxOk = `${selectors.openDialog} ${selectors.defaultButton}`;
export const aboutBoxClose = `${selectors.openDialog} ${selectors.closeButton}`;
export const endedPage = selectors.ended;
export const startAgainLink = `${selectors.ended} a`;
