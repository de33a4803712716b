// The page's side of the web backend: the elements that show the controls,
// the events they report to the peers (Dom.h), the nested loops' sleeps, the
// browser's language and the opener. Every element a peer made is kept by
// number; a peer's events carry the peer's own address back to C++.

mergeInto(LibraryManager.library, {
  $PW: {
    elements: [null],
    // The sleeping loops, innermost last. Asyncify keeps one stack in
    // flight; each sleep's own is put back before it is woken.
    loops: [],
    pumping: false,
    languageName: 0,

    Add: function (element) {
      PW.elements.push(element);
      return PW.elements.length - 1;
    },
    Get: function (id) {
      return PW.elements[id];
    },
    // A new element of the class, put at the end of `parent` if given.
    Make: function (tag, className, parent) {
      var element = document.createElement(tag);
      if (className) {
        element.className = className;
      }
      if (parent) {
        parent.appendChild(element);
      }
      return element;
    },
    // An event to the element's peer, while it has one (Dom.h's
    // TElementEvent).
    Report: function (element, event, x, y) {
      if (element.pwPeer) {
        Module['_paliwex_web_event'](element.pwPeer, event, x, y);
      }
    },
    // The element that holds a control's children.
    ClientOf: function (element) {
      return element.pwClient || element;
    },
    // The peer of the element or of the nearest element around it.
    PeerOf: function (node) {
      for (; node; node = node.parentNode) {
        if (node.pwPeer) {
          return node.pwPeer;
        }
      }
      return 0;
    },
    // "&Koniec": the text with its access key underlined, and that key.
    SetAccessText: function (element, text) {
      element.textContent = '';
      var key = '';
      for (var i = 0; i < text.length; ++i) {
        var c = text[i];
        if (c === '&' && i + 1 < text.length) {
          c = text[++i];
          if (c !== '&' && !key) {
            key = c.toUpperCase();
            var u = document.createElement('u');
            u.textContent = c;
            element.appendChild(u);
            continue;
          }
        }
        element.appendChild(document.createTextNode(c));
      }
      return key;
    },
    Shift: function (e) {
      return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) | (e.metaKey ? 8 : 0);
    },
    // The toolkit's key numbers (vcl/Keys.h) of the keys a form handles.
    KeyOf: function (e) {
      switch (e.key) {
        case 'Enter': return e.location === 3 ? 0x104 : 13;
        case 'Escape': return 27;
        case 'Tab': return 9;
        case 'ArrowLeft': return 0x100;
        case 'ArrowUp': return 0x101;
        case 'ArrowRight': return 0x102;
        case 'ArrowDown': return 0x103;
      }
      return 0;
    },
    OnKeyDown: function (e) {
      var shift = PW.Shift(e);
      // The menu bar's access keys: Alt and the underlined letter.
      if ((shift & 7) === 4 && e.key.length === 1) {
        var window = e.target.closest && e.target.closest('.pw-window');
        var bar = window && window.querySelector('.pw-menubar');
        var items = bar ? bar.querySelectorAll('[role=menuitem]') : [];
        for (var i = 0; i < items.length; ++i) {
          if (items[i].pwAccessKey === e.key.toUpperCase()) {
            e.preventDefault();
            items[i].click();
            return;
          }
        }
      }
      var key = PW.KeyOf(e);
      var peer = PW.PeerOf(e.target);
      var consumed = false;
      if (key !== 0 && peer !== 0) {
        var depth = PW.loops.length;
        // A key whose handler waits in a nested loop was the form's.
        consumed = Module['_paliwex_web_key'](peer, key, shift) || PW.loops.length > depth;
      }
      if (consumed || PW.MoveReadOnlyCaret(e)) {
        e.preventDefault();
      }
    },
    // A press on what takes no focus (a text, a group box, the window's own
    // face, its caption or close box) leaves the focus where it is, as a
    // desktop does; a browser would give it to the window.
    KeepFocus: function (e) {
      for (var node = e.target; node && node !== e.currentTarget; node = node.parentNode) {
        if (PW.kFocusedByClick[node.pwKind]) {
          return;
        }
      }
      e.preventDefault();
    },
    // The kinds whose controls a click focuses: edits, buttons, radio buttons.
    kFocusedByClick: {1: true, 2: true, 3: true, 4: true},
    // A read-only field's caret and selection move by the keys the browser
    // leaves to editable fields only, as they move there: Left and Right by a
    // character (collapsing a selection to its side), Home and Up to the
    // start, End and Down to the end, with Shift extending the selection.
    MoveReadOnlyCaret: function (e) {
      var field = e.target;
      if (field.pwKind !== 1 || !field.readOnly || (PW.Shift(e) & 14) !== 0) {
        return false;
      }
      var start = field.selectionStart, end = field.selectionEnd;
      var backward = field.selectionDirection === 'backward';
      var anchor = backward ? end : start;
      var focus = backward ? start : end;
      var collapsed = start === end;
      switch (e.key) {
        case 'ArrowLeft':
          focus = !e.shiftKey && !collapsed ? start : Math.max(0, focus - 1);
          break;
        case 'ArrowRight':
          focus = !e.shiftKey && !collapsed ? end : Math.min(field.value.length, focus + 1);
          break;
        case 'Home':
        case 'ArrowUp':
          focus = 0;
          break;
        case 'End':
        case 'ArrowDown':
          focus = field.value.length;
          break;
        default:
          return false;
      }
      if (!e.shiftKey) {
        anchor = focus;
      }
      field.setSelectionRange(Math.min(anchor, focus), Math.max(anchor, focus),
                              focus < anchor ? 'backward' : 'forward');
      return true;
    },
    // Wakes the innermost loop while it is told to quit, one at a time,
    // from the browser's own loop: a loop resumes with no C++ below it.
    Pump: function () {
      if (PW.pumping) {
        return;
      }
      PW.pumping = true;
      try {
        while (PW.loops.length && PW.loops[PW.loops.length - 1].quit) {
          var entry = PW.loops.pop();
          Asyncify.currData = entry.data;
          if (Asyncify.getDataRewindFunc(entry.data) === PW.MainFunction()) {
            // main woken returns to no caller: its value ends the program
            // as main's return does (where the run time may exit).
            Asyncify.asyncPromiseHandlers = {
              resolve: function (status) {
                try {
                  exit(status, true);
                } catch (end) {
                  if (!(end instanceof ExitStatus)) {
                    throw end;
                  }
                }
              },
              reject: function (error) {
                throw error;
              },
            };
          }
          entry.wake();
          // Unless main returned: it sleeps again.
          Asyncify.asyncPromiseHandlers = null;
        }
      } finally {
        PW.pumping = false;
      }
    },
    MainFunction: function () {
      return Module['asm']['main'] || Module['asm']['__main_argc_argv'];
    },
    // Tells the loop (0: every loop) to quit.
    Quit: function (loop) {
      for (var i = 0; i < PW.loops.length; ++i) {
        if (loop === 0 || PW.loops[i].loop === loop) {
          PW.loops[i].quit = true;
        }
      }
      setTimeout(PW.Pump, 0);
    },
    // The font the element draws in, as a canvas takes it.
    FontOf: function (element) {
      var style = getComputedStyle(element);
      return style.fontStyle + ' ' + style.fontWeight + ' ' + style.fontSize + ' ' +
        style.fontFamily;
    },
    // The text's width as the element draws it: in its font and its text
    // rendering (a label's ignores the fonts' hinting, paliwex.css).
    Measure: function (element, text) {
      var canvas = PW.canvas || (PW.canvas = document.createElement('canvas'));
      var context = canvas.getContext('2d');
      context.font = PW.FontOf(element);
      var rendering = getComputedStyle(element).textRendering;
      context.textRendering = rendering.toLowerCase() === 'geometricprecision' ? 'geometricPrecision' : 'auto';
      return context.measureText(text);
    },
    Focus: function (target, byKeyboard) {
      target.focus({focusVisible: !!byKeyboard});
      if (byKeyboard && target.pwKind === 1 && document.activeElement === target) {
        target.select();
      }
    },
    // A pointer event's place on the element, in the layout's pixels
    // whatever the page's zoom.
    LocalPoint: function (element, e) {
      var box = element.getBoundingClientRect();
      var scale = element.pwWidth ? box.width / element.pwWidth : 1;
      return [Math.floor((e.clientX - box.left) / scale),
              Math.floor((e.clientY - box.top) / scale)];
    },
    // A narrow screen (a phone's) shows the main window as wide as the
    // screen, and every other window as large, or as wide as the screen if
    // it would be wider; a wide screen shows them at their designed sizes.
    // A window's frame is 4 px each side (paliwex.css).
    Fit: function () {
      var outer = function (window) {
        return window.pwClientWidth ? window.pwClientWidth + 8 : 0;
      };
      var screen = document.documentElement.clientWidth || window.innerWidth;
      var main = outer(document.querySelector('.pw-main') || {});
      var zoom = main && screen < 2 * main ? screen / main : 1;
      document.documentElement.style.setProperty('--pw-zoom', String(zoom));
      document.querySelectorAll('.pw-window').forEach(function (window) {
        var width = outer(window);
        window.style.zoom = width && width * zoom > screen ? String(screen / width) : '';
      });
    },
    DecimalSeparatorOf: function (languages) {
      try {
        var parts = new Intl.NumberFormat(languages).formatToParts(1.5);
        for (var i = 0; i < parts.length; ++i) {
          if (parts[i].type === 'decimal') {
            return parts[i].value;
          }
        }
      } catch (error) {
        // not a language tag the browser knows
      }
      return '.';
    },
  },

  paliwex_web_start__deps: ['$PW'],
  paliwex_web_start: function () {
    document.addEventListener('keydown', PW.OnKeyDown, true);
    window.addEventListener('resize', PW.Fit);
    window.addEventListener('languagechange', function () {
      Module['_paliwex_web_language_changed']();
    });
  },

  paliwex_web_create__deps: ['$PW'],
  paliwex_web_create: function (kind, peer) {
    var element;
    var make = PW.Make;
    switch (kind) {
      case 0: // form
        element = make('div', 'pw-window');
        element.pwCaption = make('div', 'pw-caption', element);
        element.pwCaption.pwTitle = make('span', 'pw-title', element.pwCaption);
        element.pwClose = make('button', 'pw-close', element.pwCaption);
        element.pwClose.type = 'button';
        element.pwClose.tabIndex = -1;
        element.pwClose.setAttribute('aria-label', 'Zamknij');
        element.pwClose.addEventListener('click', function () {
          PW.Report(element, 1, 0, 0);
        });
        element.pwClient = make('div', 'pw-client', element);
        element.addEventListener('mousedown', PW.KeepFocus);
        element.tabIndex = -1;
        element.style.display = 'none';
        document.getElementById('desktop').appendChild(element);
        break;
      case 1: // edit
        element = make('input', 'pw-edit');
        element.type = 'text';
        element.setAttribute('inputmode', 'numeric');
        element.setAttribute('autocomplete', 'off');
        element.setAttribute('autocorrect', 'off');
        element.setAttribute('autocapitalize', 'off');
        element.spellcheck = false;
        element.addEventListener('input', function () {
          if (!element.pwQuiet) {
            PW.Report(element, 2, 0, 0);
          }
        });
        element.addEventListener('paste', function (e) {
          e.preventDefault();
          if (element.pwPeer) {
            var text = e.clipboardData ? e.clipboardData.getData('text/plain') : '';
            Module['_paliwex_web_paste'](element.pwPeer, allocateUTF8(text));
          }
        });
        break;
      case 2: // button
      case 3: // button with a glyph
        element = make('button', kind === 3 ? 'pw-button pw-bitbtn' : 'pw-button');
        element.type = 'button';
        if (kind === 3) {
          element.pwGlyph = make('img', 'pw-glyph', element);
          element.pwGlyph.alt = '';
          element.pwText = make('span', 'pw-bitbtn-text', element);
        } else {
          element.pwText = make('span', '', element);
        }
        element.addEventListener('click', function () {
          PW.Report(element, 0, 0, 0);
        });
        break;
      case 4: // radio button
        element = make('label', 'pw-radio');
        element.pwInput = make('input', '', element);
        element.pwInput.type = 'radio';
        element.pwText = make('span', '', element);
        element.pwChecked = false;
        element.addEventListener('click', function (e) {
          // The label's click comes again as the input's: that one counts.
          if (e.target !== element.pwInput) {
            return;
          }
          var at = PW.LocalPoint(element, e);
          var inside = e.detail === 0 ||
            (element.pwPeer && Module['_paliwex_web_takes_click'](element.pwPeer, at[0], at[1]));
          if (!inside) {
            e.preventDefault();
            return;
          }
          PW.Report(element, 0, 0, 0);
          element.pwInput.checked = element.pwChecked;
        });
        break;
      case 5: // group box
        element = make('fieldset', 'pw-group');
        element.pwText = make('legend', 'pw-legend', element);
        make('div', 'pw-etch', element);
        break;
      case 6: // label
      case 7: // static text
        element = make('div', kind === 6 ? 'pw-label' : 'pw-static');
        if (kind === 6) {
          // The mouse's own events (a touch brings them too): their count
          // tells the second press of a double click, which starts no click.
          ['mousedown', 'mouseup'].forEach(function (type, i) {
            element.addEventListener(type, function (e) {
              if (e.button === 0) {
                var at = PW.LocalPoint(element, e);
                PW.Report(element, i === 0 && e.detail === 2 ? 8 : 3 + i, at[0], at[1]);
              }
            });
          });
        }
        break;
      case 8: // bevel
        element = make('div', 'pw-bevel');
        element.setAttribute('aria-hidden', 'true');
        break;
      case 9: // menu bar
        element = make('div', 'pw-menubar');
        element.setAttribute('role', 'menubar');
        break;
    }
    if (kind !== 0 && kind !== 9) {
      element.addEventListener('pointerenter', function () {
        PW.Report(element, 5, 0, 0);
      });
      element.addEventListener('pointerleave', function () {
        PW.Report(element, 6, 0, 0);
      });
    }
    element.pwPeer = peer;
    element.pwKind = kind;
    return PW.Add(element);
  },

  // The control's role (vcl/Control.h's TAccessibleRole) where the element's
  // own is not it.
  paliwex_web_set_role__deps: ['$PW'],
  paliwex_web_set_role: function (id, role) {
    var roles = {4: 'alert', 5: 'link'};
    var element = PW.Get(id);
    if (roles[role] && element.getAttribute('role') !== roles[role]) {
      element.setAttribute('role', roles[role]);
    }
  },

  paliwex_web_destroy__deps: ['$PW'],
  paliwex_web_destroy: function (id) {
    var element = PW.Get(id);
    element.pwPeer = 0;
    if (element.pwDialog) {
      element.pwDialog.remove();
    }
    element.remove();
    PW.elements[id] = null;
  },

  paliwex_web_set_parent__deps: ['$PW'],
  paliwex_web_set_parent: function (id, parent) {
    var element = PW.Get(id);
    if (parent) {
      var client = PW.ClientOf(PW.Get(parent));
      client.appendChild(element);
      if (element.pwInput) {
        // Radio buttons go together by parent.
        element.pwInput.name = 'pw-group-' + parent;
      }
    } else {
      element.remove();
    }
  },

  paliwex_web_stack_under__deps: ['$PW'],
  paliwex_web_stack_under: function (id, sibling) {
    var other = PW.Get(sibling);
    if (other.parentNode) {
      other.parentNode.insertBefore(PW.Get(id), other);
    }
  },

  paliwex_web_set_bounds__deps: ['$PW'],
  paliwex_web_set_bounds: function (id, left, top, width, height) {
    var element = PW.Get(id);
    if (element.pwKind === 0) {
      return; // a window goes where the page puts it
    }
    element.pwWidth = width;
    var style = element.style;
    style.left = left + 'px';
    style.top = top + 'px';
    style.width = width + 'px';
    style.height = height + 'px';
  },

  paliwex_web_set_client_size__deps: ['$PW'],
  paliwex_web_set_client_size: function (id, width, height) {
    var client = PW.Get(id).pwClient;
    client.style.width = width + 'px';
    client.style.height = height + 'px';
    PW.Get(id).pwClientWidth = width;
    PW.Fit();
  },

  paliwex_web_set_visible__deps: ['$PW'],
  paliwex_web_set_visible: function (id, visible) {
    var element = PW.Get(id);
    var hadFocus = !visible && element.contains(document.activeElement);
    element.style.display = visible ? '' : 'none';
    // The focus of a control hidden stays with its window, whose keys the
    // form still takes (a browser would drop it to the page).
    var holder = hadFocus && element.parentNode && element.parentNode.closest('.pw-window');
    if (holder) {
      holder.focus();
    }
    if (element.pwDialog) {
      if (visible && !element.pwDialog.open) {
        element.pwDialog.showModal();
      } else if (!visible && element.pwDialog.open) {
        element.pwDialog.close();
      }
    }
    if (visible && element.pwKind === 0) {
      PW.Fit();
    }
    var pending = visible && element.pwPendingFocus;
    if (pending) {
      element.pwPendingFocus = null;
      PW.Focus(pending.target, pending.byKeyboard);
    }
  },

  paliwex_web_set_enabled__deps: ['$PW'],
  paliwex_web_set_enabled: function (id, enabled) {
    var element = PW.Get(id);
    var target = element.pwInput || element;
    if ('disabled' in target) {
      target.disabled = !enabled;
    }
    element.classList.toggle('pw-disabled', !enabled);
    element.setAttribute('aria-disabled', enabled ? 'false' : 'true');
  },

  paliwex_web_set_caption__deps: ['$PW'],
  paliwex_web_set_caption: function (id, text) {
    var element = PW.Get(id);
    var caption = UTF8ToString(text);
    if (element.pwKind === 0) {
      element.pwCaption.pwTitle.textContent = caption;
      element.setAttribute('aria-label', caption);
      if (element.pwMain) {
        document.title = caption;
      }
    } else if (element.pwText) {
      PW.SetAccessText(element.pwText, caption);
    } else if (element.pwKind === 6 || element.pwKind === 7) {
      element.textContent = caption;
    }
  },

  paliwex_web_set_font__deps: ['$PW'],
  paliwex_web_set_font: function (id, family, size, line, bold, italic, underline, strike,
                                  color) {
    var style = PW.Get(id).style;
    style.fontFamily = '"' + UTF8ToString(family) + '"';
    style.fontSize = size + 'px';
    style.lineHeight = line + 'px';
    style.fontWeight = bold ? '700' : '400';
    style.fontStyle = italic ? 'italic' : 'normal';
    var lines = (underline ? 'underline ' : '') + (strike ? 'line-through' : '');
    style.textDecoration = lines || 'none';
    style.color = UTF8ToString(color);
  },

  paliwex_web_set_color__deps: ['$PW'],
  paliwex_web_set_color: function (id, color) {
    var element = PW.Get(id);
    if (element.pwKind === 8) {
      return; // a bevel draws its lines alone, over what lies beneath
    }
    (element.pwClient || element).style.backgroundColor = UTF8ToString(color);
  },

  paliwex_web_set_cursor__deps: ['$PW'],
  paliwex_web_set_cursor: function (id, hand) {
    PW.Get(id).style.cursor = hand ? 'pointer' : '';
  },

  paliwex_web_set_name__deps: ['$PW'],
  paliwex_web_set_name: function (id, name) {
    PW.Get(id).dataset.name = UTF8ToString(name);
  },

  paliwex_web_set_accessible_name__deps: ['$PW'],
  paliwex_web_set_accessible_name: function (id, name) {
    var element = PW.Get(id);
    var text = UTF8ToString(name);
    var target = element.pwInput || element;
    if (text) {
      target.setAttribute('aria-label', text);
    } else {
      target.removeAttribute('aria-label');
    }
  },

  paliwex_web_set_focusable__deps: ['$PW'],
  paliwex_web_set_focusable: function (id, focusable) {
    var element = PW.Get(id);
    var target = element.pwInput || element;
    if (element.pwKind === 5 || element.pwKind === 7) {
      return; // takes no focus of its own
    }
    target.tabIndex = focusable ? 0 : -1;
  },

  paliwex_web_focus__deps: ['$PW'],
  paliwex_web_focus: function (id, byKeyboard) {
    var element = PW.Get(id);
    var target = element.pwInput || element;
    PW.Focus(target, byKeyboard);
    // A hidden window's control takes the focus when the window shows.
    var window = element.closest('.pw-window');
    if (window) {
      window.pwPendingFocus = document.activeElement === target ? null :
        {target: target, byKeyboard: byKeyboard};
    }
  },

  paliwex_web_focused__deps: ['$PW'],
  paliwex_web_focused: function (id) {
    var element = PW.Get(id);
    var active = document.activeElement;
    return active === element || (element.pwInput !== undefined && active === element.pwInput);
  },

  // The peer whose element has the focus within the window, or 0.
  paliwex_web_focused_peer__deps: ['$PW'],
  paliwex_web_focused_peer: function (id) {
    var active = document.activeElement;
    var client = PW.Get(id).pwClient;
    return active && client.contains(active) ? PW.PeerOf(active) : 0;
  },

  paliwex_web_text_width__deps: ['$PW'],
  paliwex_web_text_width: function (id, text) {
    return Math.ceil(PW.Measure(PW.Get(id), UTF8ToString(text)).width);
  },

  paliwex_web_text_height__deps: ['$PW'],
  paliwex_web_text_height: function (id) {
    return Math.round(parseFloat(getComputedStyle(PW.Get(id)).lineHeight)) || 13;
  },

  paliwex_web_invalidate: function (id) {},

  paliwex_web_edit_text__deps: ['$PW'],
  paliwex_web_edit_text: function (id) {
    return allocateUTF8(PW.Get(id).value);
  },

  paliwex_web_edit_set_text__deps: ['$PW'],
  paliwex_web_edit_set_text: function (id, text) {
    var element = PW.Get(id);
    var value = UTF8ToString(text);
    if (element.value === value) {
      return 0;
    }
    element.value = value;
    return 1;
  },

  paliwex_web_edit_show_from_start__deps: ['$PW'],
  paliwex_web_edit_show_from_start: function (id) {
    var element = PW.Get(id);
    element.setSelectionRange(0, 0);
    element.scrollLeft = 0;
  },

  paliwex_web_edit_set_read_only__deps: ['$PW'],
  paliwex_web_edit_set_read_only: function (id, readOnly) {
    PW.Get(id).readOnly = !!readOnly;
  },

  // Returns whether the text changed. Typed where the edit has the focus, so
  // that the browser can undo it; put in place otherwise.
  paliwex_web_edit_replace_selection__deps: ['$PW'],
  paliwex_web_edit_replace_selection: function (id, text) {
    var element = PW.Get(id);
    var value = UTF8ToString(text);
    if (!value && element.selectionStart === element.selectionEnd) {
      return 0;
    }
    var before = element.value;
    element.pwQuiet = true;
    try {
      if (document.activeElement !== element ||
          !document.execCommand('insertText', false, value)) {
        element.setRangeText(value, element.selectionStart, element.selectionEnd, 'end');
      }
    } finally {
      element.pwQuiet = false;
    }
    return element.value !== before ? 1 : 0;
  },

  paliwex_web_button_set_default__deps: ['$PW'],
  paliwex_web_button_set_default: function (id, isDefault) {
    PW.Get(id).classList.toggle('pw-default', !!isDefault);
  },

  // The picture's size, width times 65536 plus height.
  paliwex_web_button_set_glyph__deps: ['$PW'],
  paliwex_web_button_set_glyph: function (id, xpm) {
    var line = function (i) {
      return UTF8ToString(HEAP32[(xpm >> 2) + i]);
    };
    var head = line(0).trim().split(/\s+/).map(Number);
    var width = head[0], height = head[1], colors = head[2], perPixel = head[3];
    var table = {};
    for (var i = 1; i <= colors; ++i) {
      var entry = line(i);
      var found = /\sc\s+#([0-9a-fA-F]{6})/.exec(entry.substr(perPixel));
      table[entry.substr(0, perPixel)] = found ? parseInt(found[1], 16) : -1;
    }
    var canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    var context = canvas.getContext('2d');
    var image = context.createImageData(width, height);
    // The bottom-left pixel's colour is the transparent one.
    var transparent = table[line(colors + height).substr(0, perPixel)];
    for (var y = 0; y < height; ++y) {
      var row = line(1 + colors + y);
      for (var x = 0; x < width; ++x) {
        var rgb = table[row.substr(x * perPixel, perPixel)];
        var at = (y * width + x) * 4;
        image.data[at] = (rgb >> 16) & 255;
        image.data[at + 1] = (rgb >> 8) & 255;
        image.data[at + 2] = rgb & 255;
        image.data[at + 3] = rgb === transparent || rgb < 0 ? 0 : 255;
      }
    }
    context.putImageData(image, 0, 0);
    var glyph = PW.Get(id).pwGlyph;
    glyph.src = canvas.toDataURL();
    glyph.width = width;
    glyph.height = height;
    return width * 65536 + height;
  },

  paliwex_web_place_child__deps: ['$PW'],
  paliwex_web_place_child: function (id, which, left, top) {
    var element = PW.Get(id);
    var child = which === 0 ? element.pwGlyph : element.pwText;
    child.style.left = left + 'px';
    child.style.top = top + 'px';
  },

  paliwex_web_radio_set_checked__deps: ['$PW'],
  paliwex_web_radio_set_checked: function (id, checked) {
    var element = PW.Get(id);
    element.pwChecked = !!checked;
    element.pwInput.checked = !!checked;
  },

  // The bevel's lines: four numbers and a colour each, and whether the line
  // is a rectangle's outline.
  paliwex_web_bevel_clear__deps: ['$PW'],
  paliwex_web_bevel_clear: function (id) {
    PW.Get(id).textContent = '';
  },
  paliwex_web_bevel_line__deps: ['$PW'],
  paliwex_web_bevel_line: function (id, x1, y1, x2, y2, color, outline) {
    var line = document.createElement('div');
    var style = line.style;
    var css = UTF8ToString(color);
    style.left = Math.min(x1, x2) + 'px';
    style.top = Math.min(y1, y2) + 'px';
    if (outline) {
      style.width = Math.abs(x2 - x1) - 2 + 'px';
      style.height = Math.abs(y2 - y1) - 2 + 'px';
      style.border = '1px solid ' + css;
    } else {
      style.width = Math.max(1, Math.abs(x2 - x1) + (y1 === y2 ? 1 : 0)) + 'px';
      style.height = Math.max(1, Math.abs(y2 - y1) + (x1 === x2 ? 1 : 0)) + 'px';
      style.backgroundColor = css;
    }
    PW.Get(id).appendChild(line);
  },

  paliwex_web_menu_set_items__deps: ['$PW'],
  paliwex_web_menu_set_items: function (id, texts, count) {
    var bar = PW.Get(id);
    bar.textContent = '';
    for (var i = 0; i < count; ++i) {
      var item = document.createElement('span');
      item.setAttribute('role', 'menuitem');
      item.tabIndex = -1;
      item.className = 'pw-menuitem';
      item.pwAccessKey = PW.SetAccessText(item, UTF8ToString(HEAP32[(texts >> 2) + i]));
      if (item.pwAccessKey) {
        item.setAttribute('aria-keyshortcuts', 'Alt+' + item.pwAccessKey);
      }
      // A menu takes no focus from the window's controls: the control that
      // had it keeps it, and has it again when a dialog opened here closes.
      item.addEventListener('mousedown', function (event) {
        event.preventDefault();
      });
      (function (index) {
        item.addEventListener('click', function () {
          PW.Report(bar, 7, index, 0);
        });
      })(i);
      bar.appendChild(item);
    }
  },

  paliwex_web_form_set_menu__deps: ['$PW'],
  paliwex_web_form_set_menu: function (id, menu) {
    var window = PW.Get(id);
    var old = window.querySelector('.pw-menubar');
    if (old) {
      old.remove();
    }
    if (menu) {
      window.insertBefore(PW.Get(menu), window.pwClient);
    }
  },

  paliwex_web_form_set_frame__deps: ['$PW'],
  paliwex_web_form_set_frame: function (id, dialog, closeBox) {
    var window = PW.Get(id);
    window.classList.toggle('pw-dialog', !!dialog);
    window.pwRole = dialog ? 'dialog' : 'region';
    if (!window.pwDialog) {
      window.setAttribute('role', window.pwRole);
    }
    window.pwClose.hidden = !closeBox;
  },

  // The first window shown is the page's own: its title is the page's.
  paliwex_web_form_set_main__deps: ['$PW'],
  paliwex_web_form_set_main: function (id) {
    var window = PW.Get(id);
    window.pwMain = true;
    window.classList.add('pw-main');
    PW.Fit();
    document.title = window.pwCaption.pwTitle.textContent || document.title;
  },

  // Modal: the window goes into a <dialog> of its own, shown modally, which
  // makes the rest of the page inert until it closes.
  paliwex_web_form_begin_modal__deps: ['$PW'],
  paliwex_web_form_begin_modal: function (id) {
    var window = PW.Get(id);
    var dialog = document.createElement('dialog');
    dialog.className = 'pw-modal';
    dialog.addEventListener('cancel', function (e) {
      e.preventDefault(); // Escape is the form's key
    });
    document.body.appendChild(dialog);
    dialog.appendChild(window);
    window.pwDialog = dialog;
    // The <dialog> is the dialog to assistive technology, named by its title.
    window.pwCaption.pwTitle.id = window.pwCaption.pwTitle.id || 'pw-title-' + id;
    dialog.setAttribute('aria-labelledby', window.pwCaption.pwTitle.id);
    window.setAttribute('role', 'none');
    window.pwReturnFocus = document.activeElement;
  },

  paliwex_web_form_end_modal__deps: ['$PW'],
  paliwex_web_form_end_modal: function (id) {
    var window = PW.Get(id);
    var dialog = window.pwDialog;
    if (!dialog) {
      return;
    }
    window.pwDialog = null;
    window.setAttribute('role', window.pwRole || 'dialog');
    if (dialog.open) {
      dialog.close();
    }
    document.getElementById('desktop').appendChild(window);
    dialog.remove();
    if (window.pwReturnFocus && window.pwReturnFocus.focus) {
      window.pwReturnFocus.focus();
    }
  },

  // A message box: a modal window of the same look with the icon, the text
  // and one OK button. Pressing OK (or Escape, or Enter) quits `loop`.
  paliwex_web_message_box__deps: ['$PW'],
  paliwex_web_message_box: function (caption, text, icon, loop) {
    var make = PW.Make;
    var dialog = make('dialog', 'pw-modal pw-box');
    dialog.setAttribute('role', 'alertdialog');
    var window = make('div', 'pw-window pw-dialog', dialog);
    var title = make('span', 'pw-title', make('div', 'pw-caption', window));
    title.textContent = UTF8ToString(caption);
    title.id = 'pw-box-title-' + loop;
    var body = make('div', 'pw-box-body', window);
    if (icon) {
      make('div', 'pw-stop', body).setAttribute('aria-hidden', 'true');
    }
    var message = make('div', 'pw-box-text', body);
    message.textContent = UTF8ToString(text);
    message.id = 'pw-box-text-' + loop;
    var ok = make('button', 'pw-button pw-default', make('div', 'pw-box-buttons', window));
    ok.type = 'button';
    ok.textContent = 'OK';
    dialog.setAttribute('aria-labelledby', title.id);
    dialog.setAttribute('aria-describedby', message.id);
    var returnFocus = document.activeElement;
    var close = function () {
      if (!dialog.isConnected) {
        return;
      }
      dialog.close();
      dialog.remove();
      if (returnFocus && returnFocus.focus) {
        returnFocus.focus();
      }
      PW.Quit(loop);
    };
    ok.addEventListener('click', close);
    dialog.addEventListener('cancel', function (e) {
      e.preventDefault();
      close();
    });
    dialog.addEventListener('keydown', function (e) {
      if (e.key === 'Enter' || e.key === 'Escape') {
        e.preventDefault();
        e.stopPropagation();
        close();
      }
    });
    document.body.appendChild(dialog);
    dialog.showModal();
    ok.focus();
  },

  paliwex_web_post__deps: ['$PW'],
  paliwex_web_post: function (call) {
    setTimeout(function () {
      Module['_paliwex_web_run_posted'](call);
    }, 0);
  },

  // Sleeps until the loop is told to quit; the C++ below returns to the
  // browser meanwhile and comes back when woken.
  paliwex_web_loop_wait__deps: ['$PW'],
  paliwex_web_loop_wait: function (loop) {
    var rewinding = Asyncify.state === Asyncify.State.Rewinding;
    var entry = null;
    var result = Asyncify.handleSleep(function (wake) {
      entry = {loop: loop, wake: wake, data: 0, quit: false};
      PW.loops.push(entry);
    });
    if (!rewinding && entry) {
      entry.data = Asyncify.currData;
    }
    return result;
  },

  paliwex_web_loop_quit__deps: ['$PW'],
  paliwex_web_loop_quit: function (loop) {
    PW.Quit(loop);
  },

  // The separator of the browser's languages, valid until the next call.
  paliwex_web_decimal_separator__deps: ['$PW'],
  paliwex_web_decimal_separator: function () {
    if (PW.separator) {
      _free(PW.separator);
    }
    PW.separator = allocateUTF8(PW.DecimalSeparatorOf(navigator.languages));
    return PW.separator;
  },

  // The module's file as the page fetched it: the last part of its address.
  paliwex_web_module_name: function () {
    return allocateUTF8(wasmBinaryFile.replace(/[?#].*$/, '').split('/').pop());
  },

  paliwex_web_open__deps: ['$PW'],
  paliwex_web_open: function (address) {
    window.open(UTF8ToString(address), '_blank', 'noopener');
  },
});
