// The page's side of the web test driver (Driver.h): the runner's trusted
// input and what the page shows of its elements. A request goes to the
// runner through window.paliwexDrive (run-in-chromium.mjs); its answer
// quits the nested loop the C++ sleeps in.

mergeInto(LibraryManager.library, {
  $PWT__deps: ['$PW'],
  $PWT: {
    answer: '',
    image: null,
    // An element's zoom: its shown width over its layout's.
    Scale: function (element) {
      var box = element.getBoundingClientRect();
      return element.offsetWidth ? box.width / element.offsetWidth : 1;
    },
    // Calls `measure` with the element laid out: a hidden control (not a
    // window) for that moment in its place, unseen, so that a pointer aimed
    // at it meets what shows there, as a desktop's does.
    LaidOut: function (element, measure) {
      var style = element.style;
      if (element.pwKind === 0 || style.display !== 'none') {
        return measure(element);
      }
      style.visibility = 'hidden';
      style.display = '';
      try {
        return measure(element);
      } finally {
        style.display = 'none';
        style.visibility = '';
      }
    },
    // The element a control's state shows on (a radio button's input).
    Target: function (element) {
      return element.pwInput || element;
    },
    // The text with its access key marked as the toolkit writes it.
    AccessText: function (node) {
      var text = '';
      node.childNodes.forEach(function (child) {
        if (child.nodeType === 1 && child.tagName === 'U') {
          text += '&' + child.textContent;
        } else {
          text += child.textContent.replace(/&/g, '&&');
        }
      });
      return text;
    },
    // A PNG (base64) decoded into PWT.image: its size and 0xRRGGBB pixels.
    Decode: function (png) {
      return fetch('data:image/png;base64,' + png).then(function (response) {
        return response.blob();
      }).then(createImageBitmap).then(function (bitmap) {
        var canvas = document.createElement('canvas');
        canvas.width = bitmap.width;
        canvas.height = bitmap.height;
        var context = canvas.getContext('2d');
        context.drawImage(bitmap, 0, 0);
        PWT.image = context.getImageData(0, 0, bitmap.width, bitmap.height);
        return 'ok';
      });
    },
  },

  paliwex_test_wake_after__deps: ['$PW'],
  paliwex_test_wake_after: function (loop, ms) {
    setTimeout(function () {
      PW.Quit(loop);
    }, ms);
  },

  paliwex_test_send__deps: ['$PWT'],
  paliwex_test_send: function (loop, request) {
    var text = UTF8ToString(request);
    var drive = window.paliwexDrive;
    var answered = drive ? Promise.resolve(drive(text)) :
      Promise.reject(new Error('no runner answers input (run-in-chromium.mjs)'));
    answered.then(function (answer) {
      return JSON.parse(text).op === 'screenshot' ? PWT.Decode(answer) : answer;
    }).then(function (answer) {
      PWT.answer = String(answer);
    }, function (error) {
      PWT.answer = 'error: ' + error;
    }).then(function () {
      PW.Quit(loop);
    });
  },

  paliwex_test_answer__deps: ['$PWT'],
  paliwex_test_answer: function () {
    return allocateUTF8(PWT.answer);
  },

  paliwex_test_later: function (call, ms) {
    setTimeout(function () {
      Module['_paliwex_web_run_posted'](call);
    }, ms);
  },

  paliwex_test_now: function () {
    return performance.now();
  },

  paliwex_test_focused_peer__deps: ['$PW'],
  paliwex_test_focused_peer: function () {
    var active = document.activeElement;
    return active && active !== document.body ? PW.PeerOf(active) : 0;
  },

  paliwex_test_active_window__deps: ['$PW'],
  paliwex_test_active_window: function () {
    var active = document.activeElement;
    var window = active && active.closest ? active.closest('.pw-window') : null;
    return window && window.pwPeer ? window.pwPeer : 0;
  },

  paliwex_test_box_shown: function () {
    return document.querySelector('dialog.pw-box[open]') !== null;
  },

  paliwex_test_blocked__deps: ['$PW'],
  paliwex_test_blocked: function (id) {
    var window = PW.Get(id).closest('.pw-window');
    var open = document.querySelectorAll('dialog[open]');
    return open.length > 0 && !(window && open[open.length - 1].contains(window));
  },

  paliwex_test_visible__deps: ['$PW', '$PWT'],
  paliwex_test_visible: function (id) {
    var element = PW.Get(id);
    return element.isConnected && element.checkVisibility();
  },

  paliwex_test_enabled__deps: ['$PW', '$PWT'],
  paliwex_test_enabled: function (id) {
    var element = PW.Get(id);
    var target = PWT.Target(element);
    return !(target.matches(':disabled') || element.closest('.pw-disabled') ||
             element.closest('[inert]'));
  },

  paliwex_test_bounds__deps: ['$PW', '$PWT'],
  paliwex_test_bounds: function (id, bounds) {
    var element = PW.Get(id);
    var at = bounds >> 2;
    if (element.pwKind === 0) {
      var box = element.getBoundingClientRect();
      HEAP32[at] = Math.round(box.left + window.scrollX);
      HEAP32[at + 1] = Math.round(box.top + window.scrollY);
      HEAP32[at + 2] = element.pwClient.clientWidth;
      HEAP32[at + 3] = element.pwClient.clientHeight;
      return;
    }
    // A control of a hidden window has no box on the page yet: the place and
    // size the page lays it out at when the window shows.
    if (element.getClientRects().length === 0) {
      var style = element.style;
      HEAP32[at] = parseInt(style.left, 10) || 0;
      HEAP32[at + 1] = parseInt(style.top, 10) || 0;
      HEAP32[at + 2] = parseInt(style.width, 10) || 0;
      HEAP32[at + 3] = parseInt(style.height, 10) || 0;
      return;
    }
    var parent = element.parentNode;
    var place = element.getBoundingClientRect();
    var room = parent && parent.getBoundingClientRect ? parent.getBoundingClientRect() :
      {left: 0, top: 0};
    var scale = PWT.Scale(element);
    HEAP32[at] = Math.round((place.left - room.left) / scale - (parent ? parent.clientLeft : 0));
    HEAP32[at + 1] = Math.round((place.top - room.top) / scale - (parent ? parent.clientTop : 0));
    HEAP32[at + 2] = element.offsetWidth;
    HEAP32[at + 3] = element.offsetHeight;
  },

  // The hit test of the toolkit's controls alone: the topmost shown one
  // (the last of its siblings) whose box holds the point, then its children.
  paliwex_test_control_at__deps: ['$PW', '$PWT'],
  paliwex_test_control_at: function (id, x, y) {
    var client = PW.ClientOf(PW.Get(id));
    var origin = client.getBoundingClientRect();
    var scale = PWT.Scale(client);
    var px = origin.left + client.clientLeft * scale + (x + 0.5) * scale;
    var py = origin.top + client.clientTop * scale + (y + 0.5) * scale;
    var found = 0;
    var search = function (node) {
      for (var child = node.lastElementChild; child; child = child.previousElementSibling) {
        if (!child.pwPeer || !child.checkVisibility()) {
          continue;
        }
        var box = child.getBoundingClientRect();
        if (px >= box.left && px < box.right && py >= box.top && py < box.bottom) {
          found = child.pwPeer;
          search(child);
          return;
        }
      }
    };
    search(client);
    return found;
  },

  paliwex_test_page_point__deps: ['$PW', '$PWT'],
  paliwex_test_page_point: function (id, x, y, point) {
    PWT.LaidOut(PW.Get(id), function (element) {
      var box = element.getBoundingClientRect();
      var scale = PWT.Scale(element);
      var at = point >> 2;
      if (x < 0) {
        HEAP32[at] = Math.floor(box.left + box.width / 2);
        HEAP32[at + 1] = Math.floor(box.top + box.height / 2);
      } else {
        HEAP32[at] = Math.floor(box.left + (x + 0.5) * scale);
        HEAP32[at + 1] = Math.floor(box.top + (y + 0.5) * scale);
      }
    });
  },

  paliwex_test_page_box__deps: ['$PW'],
  paliwex_test_page_box: function (id, out) {
    var box = PW.Get(id).getBoundingClientRect();
    var at = out >> 2;
    HEAP32[at] = Math.round(box.left);
    HEAP32[at + 1] = Math.round(box.top);
    HEAP32[at + 2] = Math.round(box.width);
    HEAP32[at + 3] = Math.round(box.height);
  },

  paliwex_test_caption__deps: ['$PW', '$PWT'],
  paliwex_test_caption: function (id) {
    var element = PW.Get(id);
    var text;
    if (element.pwKind === 0) {
      text = element.pwCaption.pwTitle.textContent;
    } else if (element.pwKind === 1) {
      text = element.value;
    } else if (element.pwText) {
      text = PWT.AccessText(element.pwText);
    } else {
      text = element.textContent;
    }
    return allocateUTF8(text);
  },

  paliwex_test_name__deps: ['$PW'],
  paliwex_test_name: function (id) {
    return allocateUTF8(PW.Get(id).dataset.name || '');
  },

  // A window's label is its title, not a name of its own.
  paliwex_test_accessible_name__deps: ['$PW', '$PWT'],
  paliwex_test_accessible_name: function (id) {
    var element = PW.Get(id);
    var label = PWT.Target(element).getAttribute('aria-label') || '';
    if (element.pwKind === 0 && label === element.pwCaption.pwTitle.textContent) {
      label = '';
    }
    return allocateUTF8(label);
  },

  paliwex_test_text_color__deps: ['$PW'],
  paliwex_test_text_color: function (id) {
    var rgb = getComputedStyle(PW.Get(id)).color.match(/\d+/g).map(Number);
    return (rgb[0] << 16) | (rgb[1] << 8) | rgb[2];
  },

  paliwex_test_font__deps: ['$PW'],
  paliwex_test_font: function (id, sizeAndStyle) {
    var style = getComputedStyle(PW.Get(id));
    var lines = style.textDecorationLine;
    HEAP32[sizeAndStyle >> 2] = Math.round(parseFloat(style.fontSize));
    HEAP32[(sizeAndStyle >> 2) + 1] = (parseInt(style.fontWeight, 10) >= 600 ? 1 : 0) |
      (style.fontStyle === 'italic' ? 2 : 0) | (lines.indexOf('underline') >= 0 ? 4 : 0) |
      (lines.indexOf('line-through') >= 0 ? 8 : 0);
    return allocateUTF8(style.fontFamily.split(',')[0].trim().replace(/^["']|["']$/g, ''));
  },

  paliwex_test_hand_cursor__deps: ['$PW'],
  paliwex_test_hand_cursor: function (id) {
    // A control on no page yet has no computed style: its own.
    var element = PW.Get(id);
    var cursor = element.isConnected ? getComputedStyle(element).cursor : element.style.cursor;
    return cursor === 'pointer';
  },

  paliwex_test_selection__deps: ['$PW'],
  paliwex_test_selection: function (id, start, end) {
    var element = PW.Get(id);
    HEAP32[start >> 2] = element.selectionStart;
    HEAP32[end >> 2] = element.selectionEnd;
    return element.selectionDirection === 'backward' ? element.selectionStart :
      element.selectionEnd;
  },

  paliwex_test_edit_selected__deps: ['$PW'],
  paliwex_test_edit_selected: function (id) {
    var element = PW.Get(id);
    return allocateUTF8(element.value.substring(element.selectionStart, element.selectionEnd));
  },

  paliwex_test_frame__deps: ['$PW'],
  paliwex_test_frame: function (id, frame) {
    var element = PW.Get(id);
    var at = frame >> 2;
    HEAP32[at] = element.classList.contains('pw-dialog') ? 1 : 0;
    HEAP32[at + 1] = element.pwCaption.checkVisibility() ? 1 : 0;
    HEAP32[at + 2] = element.pwClose.hidden ? 0 : 1;
  },

  paliwex_test_menu_entries__deps: ['$PW', '$PWT'],
  paliwex_test_menu_entries: function (id) {
    var bar = PW.Get(id).querySelector('.pw-menubar');
    var items = bar ? bar.querySelectorAll('[role=menuitem]') : [];
    var lines = [];
    items.forEach(function (item) {
      lines.push(PWT.AccessText(item) + '\n');
    });
    return allocateUTF8(lines.join(''));
  },

  paliwex_test_window_of_bar__deps: ['$PW'],
  paliwex_test_window_of_bar: function (id) {
    var window = PW.Get(id).closest('.pw-window');
    return window && window.pwPeer && PW.Get(id).checkVisibility() ? window.pwPeer : 0;
  },

  paliwex_test_menu_item_centre__deps: ['$PW', '$PWT'],
  paliwex_test_menu_item_centre: function (id, index, point) {
    var bar = PW.Get(id);
    var window = bar.closest('.pw-window');
    var item = bar.querySelectorAll('[role=menuitem]')[index];
    var scale = PWT.Scale(window);
    var box = item.getBoundingClientRect();
    var frame = window.getBoundingClientRect();
    HEAP32[point >> 2] = Math.floor((box.left + box.width / 2 - frame.left) / scale);
    HEAP32[(point >> 2) + 1] = Math.floor((box.top + box.height / 2 - frame.top) / scale);
  },

  paliwex_test_image_size__deps: ['$PWT'],
  paliwex_test_image_size: function (size) {
    var image = PWT.image;
    HEAP32[size >> 2] = image ? image.width : 0;
    HEAP32[(size >> 2) + 1] = image ? image.height : 0;
  },

  paliwex_test_image_pixels__deps: ['$PWT'],
  paliwex_test_image_pixels: function (pixels) {
    var data = PWT.image.data;
    for (var i = 0, n = data.length / 4; i < n; ++i) {
      HEAPU32[(pixels >> 2) + i] = (data[4 * i] << 16) | (data[4 * i + 1] << 8) | data[4 * i + 2];
    }
    PWT.image = null;
  },

  // The element's own click, as script gives it: no pointer, whatever lies
  // over it.
  paliwex_test_native_click__deps: ['$PW', '$PWT'],
  paliwex_test_native_click: function (id) {
    PWT.Target(PW.Get(id)).click();
  },

  paliwex_test_close_window__deps: ['$PW'],
  paliwex_test_close_window: function (id) {
    PW.Report(PW.Get(id), 1, 0, 0);
  },
});
